#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

namespace {

std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

bool Catches(GameObject* go, Vector2 point) {
    auto* graphic = go->GetComponent<Graphic>();
    if (!graphic || !graphic->enabled() || !graphic->raycastTarget()) return false;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, point)) return false;
    if (!CanvasGroup::AllowsRaycasts(go)) return false;
    for (const Transform* t = rt->parent(); t; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<RectMask2D>();
        if (mask && mask->enabled() && !mask->GetClipRect().Contains(point)) return false;
    }
    return true;
}

// Drawing order: a parent under its children, earlier siblings under later ones.
void Collect(Transform* t, Vector2 point, std::vector<GameObject*>& hits) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->IsDestroyPending()) return;
    if (Catches(go, point)) hits.push_back(go);
    for (Transform* child : t->children()) Collect(child, point, hits);
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& all = Systems();
    std::erase_if(all, [](const Ref<EventSystem>& r) { return !r; });
    return all.empty() ? nullptr : all.front().get();
}

void EventSystem::OnEnable() { Systems().push_back(this); }

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& r) { return !r || r.get() == this; });
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Canvas*> roots;
    World::ForEachObject([&](GameObject* go) {
        if (!go->activeInHierarchy() || go->IsDestroyPending()) return true;
        auto* canvas = go->GetComponent<Canvas>();
        if (canvas && canvas->enabled() && canvas->isRootCanvas()) roots.push_back(canvas);
        return true;
    });
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
    std::vector<GameObject*> all;
    for (Canvas* canvas : roots) {
        canvas->Refresh();
        std::vector<GameObject*> hits;
        Collect(canvas->transform(), screenPoint, hits);
        all.insert(all.end(), hits.rbegin(), hits.rend());
    }
    return all;
}

bool EventSystem::IsPointOverUI(Vector2 screenPoint) { return !RaycastAll(screenPoint).empty(); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId < 0) {
        const Vector3 p = Input::mousePosition();
        return IsPointOverUI({p.x, p.y});
    }
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) return IsPointOverUI(t.position);
    return false;
}

}  // namespace Engine::UI
