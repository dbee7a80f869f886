// Switches that carry a button: screens drive ButtonSwitch themselves;
// ClickerSwitch flips on every click.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/ui/switches/State.h"

namespace Pelm::Switches {

// Only holds the button and subscribes to nothing, so a press leaves the flag alone unless the
// code that fetches Button() wires it up.
class ButtonSwitch : public Common::Switch {
public:
    void SetButton(Engine::UI::Button* button) { _button = button; }
    Engine::UI::Button* Button() const { return _button.get(); }

protected:
    Engine::Ref<Engine::UI::Button> _button;
};

// The flag starts on, as State sets it, so the first click turns it off and the second on again.
// Awake subscribes to the button set by then; one given later is returned by Button() but its
// clicks are not heard.
class ClickerSwitch : public Common::Switch {
public:
    void SetButton(Engine::UI::Button* button) { _button = button; }
    Engine::UI::Button* Button() const { return _button.get(); }

    void Awake() override {
        if (_button) clickConnection_ = _button->onClick().Subscribe([this] { Click(); });
    }
    void Click() { SetState(!IsOn()); }

private:
    Engine::Ref<Engine::UI::Button> _button;
    Engine::ScopedConnection clickConnection_;
};

}  // namespace Pelm::Switches
