/*
 * Takes the timer from the display at each enable and subscribes to its ticks; each tick formats
 * the seconds left and hands the text to the renderer.
 */
#include "framework/ui/timers/TimerTimeDisplay.h"

#include "framework/time/TimeConvertor.h"

namespace Pelm::Time::Timer::UI {

void TimerTimeDisplay::OnEnable() {
    auto* display = _timerDisplay.get();
    timer_ = display ? display->Timer() : nullptr;
    if (!timer_) return;  // nothing bound yet
    tick_ = timer_->Tick().Subscribe([this](double leftTime) {
        if (auto* r = _timerRenderer.get()) r->SetValue(TimeConvertor::ToString(leftTime, _timeFormatType));
    });
}

}  // namespace Pelm::Time::Timer::UI
