#include "framework/ui/progress/TimerProgressDisplay.h"

#include "engine/time/DateTime.h"

namespace Pelm::UI {

void TimerProgressDisplay::OnEnable() {
    auto* timer = _timer.get();
    if (!timer) return;
    OnStarted();
    if (timer->IsActive()) OnTick(_totalSeconds);
    started_ = timer->Started().Subscribe([this] { OnStarted(); });
    tick_ = timer->Tick().Subscribe([this](Engine::TimeSpan left) { OnTick(left.TotalSeconds()); });
    stoped_ = timer->Stoped().Subscribe([this] { OnStopped(); });
}

void TimerProgressDisplay::OnDisable() {
    started_.Disconnect();
    tick_.Disconnect();
    stoped_.Disconnect();
}

void TimerProgressDisplay::OnStarted() {
    if (auto* fill = _fill.get()) fill->ResetValue(1);
    if (auto* timer = _timer.get()) _totalSeconds = (timer->EndTime() - timer->StartTime()).TotalSeconds();
}

void TimerProgressDisplay::OnTick(double leftSeconds) {
    auto* fill = _fill.get();
    if (!fill) return;
    // A timer without a span has nothing left to run: a division by its zero
    // span would put NaN or infinity on the bar.
    const double passed = _totalSeconds > 0 ? 1 - leftSeconds / _totalSeconds : 1;
    fill->SetValue(static_cast<float>(passed));
}

void TimerProgressDisplay::OnStopped() {
    if (auto* fill = _fill.get()) fill->ResetValue(0);
}

}  // namespace Pelm::UI
