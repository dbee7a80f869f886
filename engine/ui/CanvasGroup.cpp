/*
 * Finds what the groups on and above an object allow by walking from it to the root. The queries
 * share one walk and differ in the function they pass, whose false result ends it early.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Engine::UI {

namespace {

template <class F>
void ForEachGroup(const GameObject* object, F&& f) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        // A disabled group is passed over whole, its ignoreParentGroups flag included.
        if (!g || !g->enabled()) continue;
        if (!f(*g)) return;
        if (g->ignoreParentGroups()) return;
    }
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    // The assignment is also the result, so the first refusal stops the walk and stays in allowed.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts(); });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25.
        a *= g.alpha();
        return true;
    });
    return a;
}

}  // namespace Engine::UI
