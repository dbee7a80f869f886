// Passes one flag on to a switch: on enable at once, then every change.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/switches/State.h"

namespace Pelm::Switches::Common {

// Copies in one direction: setting the linked switch directly does not reach the source, and the
// difference stays until the source next changes or the chain is enabled again. Both ends must be
// set before enabling, or nothing is subscribed.
class SwitchChain : public Engine::Behaviour {
public:
    void SetState(State* state) { _state = state; }
    void SetLinkSwitch(Switch* linkSwitch) { _linkSwitch = linkSwitch; }

    void OnEnable() override {
        State* state = _state.get();
        Switch* link = _linkSwitch.get();
        if (!state || !link) return;
        link->SetState(state->IsOn());
        changed_ = state->Changed().Subscribe([this](bool isOn) {
            // Looked up on each change, so a switch linked while enabled takes over from the next
            // change; a new source waits for the next enable.
            if (Switch* l = _linkSwitch.get()) l->SetState(isOn);
        });
    }
    void OnDisable() override { changed_.Disconnect(); }

private:
    Engine::Ref<State> _state;
    Engine::Ref<Switch> _linkSwitch;
    Pelm::ScopedConnection changed_;
};

}  // namespace Pelm::Switches::Common
