/*
 * Follows a State while enabled and hands its value, reversed if asked, to the subclass's Change.
 * Change can get the same value twice, from enable and then from start, so it has to bear repeats.
 */
#include "framework/ui/switches/PelmToggle.h"

#include "engine/core/Debug.h"

namespace Pelm::Switches::Common {

void PelmToggle::OnEnable() {
    State* state = _state.get();
    if (!state) {
        Engine::Debug::LogError("Toggle '" + name() + "' has no state to follow");
        return;
    }
    changed_ = state->Changed().Subscribe([this](bool isOn) { Apply(isOn); });
    Apply(state->IsOn());
}

void PelmToggle::Start() { OnStart(); }

void PelmToggle::OnDisable() { changed_.Disconnect(); }

void PelmToggle::OnStart() {
    if (State* state = _state.get()) Change(state->IsOn() != _isReverse);
}

void PelmToggle::Apply(bool isOn) {
    const bool v = isOn != _isReverse;
    // lastValue_ begins false, so a first value of false stops here and OnStart is what applies
    // it.
    if (v == lastValue_) return;
    lastValue_ = v;
    Change(v);
}

}  // namespace Pelm::Switches::Common
