// The observable on/off flag behind every toggle, state component and buy
// button: on at construction, Changed raised only on a change.
#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/switches/IState.h"
#include "framework/ui/switches/ISwitch.h"

namespace Pelm::Switches::Common {

class State : public Engine::Behaviour, public virtual IState {
public:
    Pelm::Event<bool>& Changed() override { return changed_; }
    bool IsOn() const override { return isOn_; }
    virtual void SetIsOn(bool isOn) {
        if (isOn_ == isOn) return;
        isOn_ = isOn;
        changed_.Raise(isOn);
    }

private:
    bool isOn_ = true;
    Pelm::EventSource<bool> changed_;
};

class Switch : public State, public ISwitch {
public:
    void SetState(bool isOn) override { SetIsOn(isOn); }
};

}  // namespace Pelm::Switches::Common
