/*
 * Turns mouse and touch input into pointer events on game objects. Once a frame the first enabled
 * system hands the mouse and the touches to Process, which finds the topmost object under the
 * point, UI before 2D colliders, and compares it with the state kept for that pointer id. From the
 * difference come enter and exit, down and up, click, drag and scroll calls. Handlers are looked
 * up from the hit object towards the root, and the pointer remembers those found at the press
 * until Release ends it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Camera.h"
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
    // Starts at the parent, so a mask does not clip the graphic on its own object. The point must
    // lie inside the enabled masks above, so nested masks narrow the area together.
    for (const Transform* t = rt->parent(); t; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<RectMask2D>();
        if (mask && mask->enabled() && !mask->GetClipRect().Contains(point)) return false;
    }
    return true;
}

// Drawing order: a parent under its children, earlier siblings under later ones.
void Collect(Transform* t, Vector2 point, std::vector<GameObject*>& hits) {
    GameObject* go = t->gameObject();
    // Returning here drops the whole subtree, while an object that merely fails Catches still has
    // its children tested.
    if (!go->activeInHierarchy() || go->IsDestroyPending()) return;
    if (Catches(go, point)) hits.push_back(go);
    for (Transform* child : t->children()) Collect(child, point, hits);
}

// The first object from `start` up its parents that carries an enabled
// handler of kind H.
template <class H>
GameObject* HandlerOf(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // Goes on to the parent instead of giving up, so an event can still find a handler above
        // an object that is going away.
        if (!go->activeInHierarchy() || go->IsDestroyPending()) continue;
        for (const auto& c : go->Components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (dynamic_cast<H*>(c.get()) && b && b->enabled() && !c->IsDestroyPending()) return go;
        }
    }
    return nullptr;
}

// Calls every enabled handler of kind H on the object. The list is taken
// first: a handler may add components or destroy the object.
template <class H, class F>
void Send(GameObject* go, F&& call) {
    if (!go || !go->activeInHierarchy() || go->IsDestroyPending()) return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->Components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    // An earlier handler may have destroyed or disabled a later one, so existence and enabled
    // state are tested again just before each call. A component that is not a Behaviour has no
    // enabled state and is called.
    for (const Ref<Component>& r : targets) {
        Component* c = r.get();
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!c || c->IsDestroyPending() || (b && !b->enabled())) continue;
        call(*dynamic_cast<H*>(c));
    }
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& all = Systems();
    // Dead entries go first, so the front is the system enabled earliest among those still alive.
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
    // The sort is stable, so canvases of equal order keep the order in which the world listed
    // them.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
    std::vector<GameObject*> all;
    for (Canvas* canvas : roots) {
        // Brings the rectangle up to date before the test, as the screen may have changed since
        // the canvas's own update.
        canvas->Refresh();
        std::vector<GameObject*> hits;
        Collect(canvas->transform(), screenPoint, hits);
        // Collect lists objects in drawing order, so the reversed copy puts what is drawn last in
        // front: a parent P with children A and B comes out as B, A, P.
        all.insert(all.end(), hits.rbegin(), hits.rend());
    }
    return all;
}

bool EventSystem::IsPointOverUI(Vector2 screenPoint) { return !RaycastAll(screenPoint).empty(); }

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) {
    const std::vector<GameObject*> ui = RaycastAll(screenPoint);
    if (!ui.empty()) return ui.front();
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    Collider2D* collider = Physics2D::OverlapPoint({world.x, world.y});
    return collider ? collider->gameObject() : nullptr;
}

void EventSystem::Update() {
    // With several systems only the first routes the pointer, so nothing is pressed twice.
    if (current() != this) return;
    const Vector3 mouse = Input::mousePosition();
    // The mouse is pointer -1. Its entry outlives the frame, so hover, press and the last position
    // carry over.
    Process(-1, pointers_[-1], {mouse.x, mouse.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
            Input::mouseScrollDelta(), true);
    // With this setting on, touches get no pointers of their own, and only pointer -1 is
    // processed.
    if (Input::simulateMouseWithTouches()) return;
    std::vector<int> seen;
    for (const Touch& t : Input::touches()) {
        seen.push_back(t.fingerId);
        const bool began = t.phase == TouchPhase::Began;
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        Process(t.fingerId, pointers_[t.fingerId], t.position, began, ended, {}, false);
    }
    // A finger gone without an ended frame (an input reset) lets go where it was.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        // Finger ids are tested as non-negative so that the mouse entry is kept, although it is
        // not in seen.
        if (it->first >= 0 && std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            if (it->second.down) Process(it->first, it->second, it->second.position, false, true, {}, false);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
}

void EventSystem::Process(int id, Pointer& p, Vector2 position, bool pressed, bool released, Vector2 scroll,
                          bool hovers) {
    PointerEventData data;
    data.pointerId = id;
    data.position = position;
    // Must be taken before the position is overwritten below; a pointer's first call has no
    // earlier position and reports zero movement.
    data.delta = p.hasPosition ? position - p.position : Vector2{};
    data.scrollDelta = scroll;
    p.position = position;
    p.hasPosition = true;
    GameObject* hit = RaycastTop(position);
    data.pointerCurrentRaycast = hit;

    if (hovers) {
        std::vector<Ref<GameObject>> now;
        // The list holds the hit object and all its ancestors. Moving from one child to its
        // sibling leaves their parent in both lists, so the parent gets neither exit nor enter.
        for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            now.emplace_back(t->gameObject());
        for (const Ref<GameObject>& old : p.hovered)
            if (old && std::find(now.begin(), now.end(), old) == now.end())
                Send<IPointerExitHandler>(old.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        for (const Ref<GameObject>& fresh : now)
            if (std::find(p.hovered.begin(), p.hovered.end(), fresh) == p.hovered.end())
                Send<IPointerEnterHandler>(fresh.get(),
                                           [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        p.hovered = std::move(now);
    }

    if (pressed && !p.down) {
        // Starts the press from fresh state but carries the hover list over; losing it would raise
        // enter again on the next call for objects already under the pointer.
        p = Pointer{true, false, position, position, true, nullptr, nullptr, nullptr, std::move(p.hovered)};
        data.pressPosition = position;
        GameObject* down = HandlerOf<IPointerDownHandler>(hit);
        p.click = HandlerOf<IPointerClickHandler>(hit);
        // With no down handler, the click handler's object counts as the pressed one, so it is
        // still selected and gets the up call.
        p.press = down ? down : p.click.get();
        p.drag = HandlerOf<IDragHandler>(hit);
        data.pointerPress = p.press.get();
        SetSelectedGameObject(p.press ? p.press.get() : hit);
        Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else if (p.down) {
        data.pressPosition = p.pressPosition;
        data.pointerPress = p.press.get();
        // The distance is measured from the press, not from the last frame, so slow movement adds
        // up. With a threshold of 10, a press at (0, 0) becomes a drag at (6, 8), whose distance
        // is exactly 10.
        if (!p.dragging && p.drag && (position - p.pressPosition).Magnitude() >= dragThreshold_) {
            p.dragging = true;
            data.dragging = true;
            // What was pressed lets go when the drag belongs to someone else, and a drag never clicks.
            if (p.press && p.press != p.drag) {
                Send<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                p.press = nullptr;
                data.pointerPress = nullptr;
            }
            p.click = nullptr;
            Send<IBeginDragHandler>(p.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            // The movement up to the threshold counts too.
            PointerEventData first = data;
            // Later drags report movement per call, so with this first one the deltas add up to
            // the full way from the press. It is a copy because data keeps this call's own delta
            // for the handlers that follow.
            first.delta = position - p.pressPosition;
            Send<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(first); });
        } else if (p.dragging && !(data.delta == Vector2{})) {
            data.dragging = true;
            Send<IDragHandler>(p.drag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
        }
    }

    // Comes after the press and drag steps: a press and release arriving in one call still make a
    // click, and movement in the last frame reaches the drag handler before the drag ends.
    if (released && p.down) Release(p, data, hit);

    if (!(scroll == Vector2{}))
        Send<IScrollHandler>(HandlerOf<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(data); });
}

// Ends a press in a fixed order: up, then click, then end of drag. The pointer's state is cleared
// only afterwards, because these calls still read it.
void EventSystem::Release(Pointer& p, PointerEventData& data, GameObject* hit) {
    data.pressPosition = p.pressPosition;
    data.pointerPress = p.press.get();
    data.dragging = p.dragging;
    Send<IPointerUpHandler>(p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Compares the handlers found, not the objects hit: pressing a button's label and releasing on
    // its background clicks, as both lead to the button. Once a drag has begun, click is null and
    // this is skipped.
    if (p.click && HandlerOf<IPointerClickHandler>(hit) == p.click.get())
        Send<IPointerClickHandler>(p.click.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (p.dragging) Send<IEndDragHandler>(p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    p.down = false;
    p.dragging = false;
    p.press = nullptr;
    p.click = nullptr;
    p.drag = nullptr;
}

// A negative id asks about the mouse; a finger id that is not among the current touches gives
// false. Only UI counts here, not the colliders that RaycastTop falls back to.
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
