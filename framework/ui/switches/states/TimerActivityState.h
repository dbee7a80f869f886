// Follows whether the timer of a timer display runs, while enabled.
#pragma once

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/TimerDisplay.h"

namespace Pelm::Switches::States {

class TimerActivityState : public Common::State {
public:
    void SetTimerDisplay(Pelm::Timer::Display::TimerDisplay* display) { _timerDisplay = display; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Pelm::Timer::Display::TimerDisplay> _timerDisplay;
    Pelm::ScopedConnection started_;
    Pelm::ScopedConnection stopped_;
};

}  // namespace Pelm::Switches::States
