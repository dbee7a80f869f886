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

void ProgressTimer::Start(double targetSeconds, double leftSeconds) {
    PelmLibrary::Tools::TimerTicker& ticker = detail::RequireTicker(ticker_, "ProgressTimer");
    targetTime_ = targetSeconds;
    leftTime_ = leftSeconds == 0 ? targetSeconds : leftSeconds;
    // Replacing the connection drops the old handler, so a restart never ticks twice.
    tickConnection_ = ticker.TimeTick().Subscribe([this](float elapsed) { OnTimeTick(elapsed); });
    isActive_ = true;
    started_.Raise();
}

void ProgressTimer::Start(const Data::ProgressTimerData& timerData) {
    if (timerData.IsActive) Start(timerData.TargetTime, timerData.LeftTime);
}

void ProgressTimer::OnTimeTick(float elapsed) {
    leftTime_ -= elapsed;
    if (leftTime_ <= 0) {
        Stop();
        completed_.Raise();
    } else {
        tick_.Raise(leftTime_);
    }
}

void ProgressTimer::Reduce(double seconds) {
    if (isActive_) OnTimeTick(ToSingle(seconds));
}

void ProgressTimer::Stop() {
    if (!isActive_) return;
    tickConnection_.Disconnect();
    isActive_ = false;
    leftTime_ = 0;
    stopped_.Raise();
}

double ProgressTimer::GetProgress() const { return targetTime_ == 0 ? 1.0 : leftTime_ / targetTime_; }

Data::ProgressTimerData ProgressTimer::GetData() const { return {isActive_, targetTime_, leftTime_}; }

}  // namespace Pelm::Time::Timer
