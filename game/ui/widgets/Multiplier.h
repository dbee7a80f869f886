// The step selectors of the economy screens: a button that cycles through
// fixed steps (1, 5, 10, ... up to "max"). The chosen index is kept in the
// player's settings through a MultiplierTransmitter.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/ui/multipliers/IMultiplier.h"

namespace Pelm::UI::Multipliers {

class Multiplier : public Engine::Behaviour, public IMultiplier {
public:
    // The step the "max" label stands for.
    static constexpr int MaxStep = 100000;

    Pelm::Event<int>& ValueChanged() override { return valueChanged_; }
    int Value() const override { return _value; }
    // Stores the step and raises ValueChanged with it, also when unchanged.
    void SetValue(int value);
    int Index() const override { return _index; }
    // The Index property's setter: stores without an event. SetIndex is the
    // selecting operation (bounds, then Value).
    void AssignIndex(int index) { _index = index; }
    // An index past the end selects the last step and one below 0 (a damaged
    // save) the first; the current index does nothing.
    void SetIndex(int index) override;

    // Scene setup: the button whose click selects the next step (else the
    // button on the selector's own object).
    void SetButton(Engine::UI::Button* button) { _button = button; }
    Engine::UI::Button* Button() const { return _button.get(); }

    // The click: the next step (back to the first past the last), then a save request.
    void Next();

    void Awake() override;

protected:
    virtual const std::vector<int>& Steps() const = 0;

    int _value = 0;
    int _index = 0;

private:
    Engine::Ref<Engine::UI::Button> _button;
    Pelm::EventSource<int> valueChanged_;
    Pelm::ScopedConnection click_;
};

}  // namespace Pelm::UI::Multipliers
