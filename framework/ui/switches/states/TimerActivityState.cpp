/*
 * Mirrors a timer's running state into the flag. The timer is fetched from the display on enable,
 * so one bound later is picked up only at the next enable.
 */
#include "framework/ui/switches/states/TimerActivityState.h"

namespace Pelm::Switches::States {

void TimerActivityState::OnEnable() {
    auto* display = _timerDisplay.get();
    Pelm::Time::Timer::ITimer* timer = display ? display->Timer() : nullptr;
    if (!timer) return;  // nothing bound yet
    // Catches up on starts and stops missed while disabled.
    SetIsOn(timer->IsActive());
    started_ = timer->Started().Subscribe([this] { SetIsOn(true); });
    stopped_ = timer->Stopped().Subscribe([this] { SetIsOn(false); });
}

void TimerActivityState::OnDisable() {
    started_.Disconnect();
    stopped_.Disconnect();
}

}  // namespace Pelm::Switches::States
