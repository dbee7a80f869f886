/*
 * While enabled, each tick formats the remaining total seconds in the chosen format and writes
 * them to the label; without a timer nothing is subscribed.
 */
#include "framework/ui/timers/TimerBehaviourDisplay.h"

#include "framework/time/TimeConvertor.h"

namespace Pelm::Time::Timer::TimerBehaviour {

void TimerBehaviourDisplay::OnEnable() {
    auto* timer = _timer.get();
    if (!timer) return;
    tick_ = timer->Tick().Subscribe([this](Engine::TimeSpan left) {
        if (auto* r = _timerRenderer.get()) r->SetText(TimeConvertor::ToString(left.TotalSeconds(), _timeFormatType));
    });
}

}  // namespace Pelm::Time::Timer::TimerBehaviour
