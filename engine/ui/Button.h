// A clickable UI element: a press and a release on it click it.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& onClick() { return onClick_; }

    // A press: ignored unless the button is interactable (see Selectable).
    void Click() {
        if (IsInteractable()) onClick_.Raise();
    }

    void OnPointerClick(const PointerEventData&) override { Click(); }

private:
    EventSource<> onClick_;
};

}  // namespace Engine::UI
