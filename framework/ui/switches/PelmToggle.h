// Turns a flag into something visible. A toggle applies the flag (reversed
// when _isReverse) whenever it changes while the toggle is enabled, catches
// up on enable, and once at start applies it unconditionally, so the off look
// is set even when the flag starts off.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/switches/State.h"

namespace Pelm::Switches::Common {

class PelmToggle : public Engine::Behaviour {
public:
    void SetState(State* state) { _state = state; }
    void SetIsReverse(bool isReverse) { _isReverse = isReverse; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

protected:
    virtual void OnStart();
    virtual void Change(bool isOn) = 0;

    // The value last passed on by a change (false until the first).
    bool LastValue() const { return lastValue_; }
    State* GetState() const { return _state.get(); }

private:
    void Apply(bool isOn);

    Engine::Ref<State> _state;
    bool _isReverse = false;
    bool lastValue_ = false;
    Pelm::ScopedConnection changed_;
};

// The base of toggles that animate.
class AnimationToggle : public PelmToggle {};

}  // namespace Pelm::Switches::Common
