// A clickable UI element.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable {
public:
    Event<>& onClick() { return onClick_; }

    // A press: ignored unless the button is interactable (see Selectable).
    void Click() {
        if (IsInteractable()) onClick_.Raise();
    }

private:
    EventSource<> onClick_;
};

}  // namespace Engine::UI
