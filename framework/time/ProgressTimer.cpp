/*
 * Runs a countdown in game time by lending it to the ticker: Start hands over the seconds left and
 * gets a slot, and until Leave gives that slot back the ticker's figure is the valid one. Outside
 * the ticker leftTime_ holds the value. The ticker calls ReadTick on ticks that have a reader, and
 * RunOut at the end, which raises Stopped and then Completed.
 */
#include "framework/time/ProgressTimer.h"

#include <limits>

#include "framework/time/TimerTickerAccess.h"

namespace Pelm::Time::Timer {

namespace {

// A double beyond float's range would make the narrowing undefined; saturate instead.
float ToSingle(double seconds) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (seconds > kMax) return std::numeric_limits<float>::max();
    if (seconds < -kMax) return std::numeric_limits<float>::lowest();
    return static_cast<float>(seconds);
}

}  // namespace

ProgressTimer::ProgressTimer() : ticker_(PelmLibrary::Tools::TimerTicker::Instance()) {}

ProgressTimer::ProgressTimer(const Data::ProgressTimerData& timerData) : ProgressTimer() {
    if (timerData.IsActive) Start(timerData.TargetTime, timerData.LeftTime);
}

ProgressTimer::~ProgressTimer() { Leave(); }

void ProgressTimer::Leave() {
    if (!running_) return;
    // Read before the removal, which frees the slot for another countdown.
    leftTime_ = running_->LeftOf(place_);
    running_->RemoveCountdown(place_);
    running_ = nullptr;
}

void ProgressTimer::Start(double targetSeconds, double leftSeconds) {
    PelmLibrary::Tools::TimerTicker& ticker = detail::RequireTicker(ticker_, "ProgressTimer");
    targetTime_ = targetSeconds;
    // A restart leaves its old place, so it never ticks twice, and goes to the end of the order.
    Leave();
    // Handlers subscribed before the start are counted here; later ones report through OnTickRead.
    // Start(60, 15) begins with a progress of 0.25.
    place_ = ticker.AddCountdown(*this, leftSeconds == 0 ? targetSeconds : leftSeconds, tick_.HandlerCount() > 0);
    running_ = &ticker;
    isActive_ = true;
    started_.Raise();
}

void ProgressTimer::Start(const Data::ProgressTimerData& timerData) {
    if (timerData.IsActive) Start(timerData.TargetTime, timerData.LeftTime);
}

void ProgressTimer::RunOut() {
    Stop();
    completed_.Raise();
}

void ProgressTimer::ReadTick(double left) {
    if (tick_.HandlerCount() == 0) {
        running_->StopReading(place_);  // nobody reads them any more
        return;
    }
    tick_.Raise(left);
}

void ProgressTimer::OnTickRead() {
    if (running_) running_->SetReads(place_);
}

void ProgressTimer::Reduce(double seconds) {
    if (!isActive_) return;
    const float taken = ToSingle(seconds);
    // An active timer whose ticker was destroyed has no slot, so its own copy is reduced. With 10
    // left, taking 4 raises Tick with 6, and taking 10 runs the timer out.
    const double left = running_ ? running_->ReduceLeft(place_, taken) : (leftTime_ -= taken);
    if (left <= 0)
        RunOut();
    else
        tick_.Raise(left);
}

void ProgressTimer::Stop() {
    if (!isActive_) return;
    Leave();
    isActive_ = false;
    // Must follow Leave, which stores the remaining seconds here.
    leftTime_ = 0;
    stopped_.Raise();
}

double ProgressTimer::GetProgress() const { return targetTime_ == 0 ? 1.0 : LeftTime() / targetTime_; }

Data::ProgressTimerData ProgressTimer::GetData() const { return {isActive_, targetTime_, LeftTime()}; }

}  // namespace Pelm::Time::Timer
