// A flag the screens set, carrying a button for them.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/ui/switches/State.h"

namespace Pelm::Switches::States {

class ButtonState : public Common::State {
public:
    void SetButton(Engine::UI::Button* button) { _button = button; }
    Engine::UI::Button* Button() const { return _button.get(); }

private:
    Engine::Ref<Engine::UI::Button> _button;
};

}  // namespace Pelm::Switches::States
