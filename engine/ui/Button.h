// A clickable UI element.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine::UI {

class Button : public Behaviour {
public:
    Event<>& onClick() { return onClick_; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }

    // A press: ignored while not interactable or not active and enabled.
    void Click() {
        if (interactable_ && isActiveAndEnabled()) onClick_.Raise();
    }

private:
    EventSource<> onClick_;
    bool interactable_ = true;
};

}  // namespace Engine::UI
