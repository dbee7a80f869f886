// Fades, locks and hides a whole UI subtree from the pointer at once.
#pragma once

#include "engine/scene/Component.h"

namespace Engine::UI {

class CanvasGroup : public Behaviour {
public:
    // Kept within [0, 1]; NaN counts as 0.
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a > 1 ? 1 : (a > 0 ? a : 0); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

    // Groups above this one stop counting.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Walks from `object` up the hierarchy: the enabled groups on the way, up
    // to and including one that ignores its parents, all allow.
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    // The product of their alphas.
    static float EffectiveAlpha(const GameObject* object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine::UI
