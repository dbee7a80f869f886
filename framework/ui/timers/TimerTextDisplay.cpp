/*
 * Takes the timer from the display at each enable, so one bound later is noticed only at the next
 * enable.
 */
#include "framework/ui/timers/TimerTextDisplay.h"

namespace Pelm::Time::Timer::UI {

void TimerTextDisplay::OnEnable() {
    auto* display = _timerDisplay.get();
    timer_ = display ? display->Timer() : nullptr;
    if (!timer_) return;  // nothing bound yet
    // Covers a timer that was already idle before the subscription below existed.
    CheckEnd();
    stopped_ = timer_->Stopped().Subscribe([this] { CheckEnd(); });
}

void TimerTextDisplay::CheckEnd() {
    if (timer_->IsActive()) return;
    if (auto* r = _localizationTimerRenderer.get()) r->SetValue(_keyLocEndValue);
}

}  // namespace Pelm::Time::Timer::UI
