// A UI element the player can use: it answers only while it is interactable
// itself and every canvas group above it allows interaction.
#pragma once

#include "engine/scene/Component.h"

namespace Engine::UI {

class Selectable : public Behaviour {
public:
    bool interactable() const { return interactable_; }
    virtual void SetInteractable(bool value) { interactable_ = value; }

    // Interactable, active and enabled, and not locked by a canvas group.
    bool IsInteractable() const;

private:
    bool interactable_ = true;
};

}  // namespace Engine::UI
