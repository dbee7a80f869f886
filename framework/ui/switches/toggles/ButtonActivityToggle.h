// Shows a flag as whether a button can be pressed.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/ui/switches/PelmToggle.h"

namespace Pelm::Switches::Toggles {

class ButtonActivityToggle : public Common::PelmToggle {
public:
    void SetButton(Engine::UI::Button* button) { _button = button; }

protected:
    void Change(bool isOn) override {
        if (Engine::UI::Button* b = _button.get()) b->SetInteractable(isOn);
    }

private:
    Engine::Ref<Engine::UI::Button> _button;
};

}  // namespace Pelm::Switches::Toggles
