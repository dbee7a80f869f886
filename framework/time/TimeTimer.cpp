/*
 * Measures a wall-clock span by its end date. Both Add overloads subscribe to the ticker, set the
 * dates and raise Started; from then on Check compares the clock with the end, refreshes leftTime_
 * and raises Tick, or calls Stop once the end is reached. Add and Reduce move the end and check at
 * once, without waiting for a tick.
 */
#include "framework/time/TimeTimer.h"

#include "engine/time/Clock.h"
#include "engine/time/TimeSpan.h"
#include "framework/time/TimerTickerAccess.h"

namespace Pelm::Time::Timer {

TimeTimer::TimeTimer() : startTime_(Engine::Clock::Now()), ticker_(PelmLibrary::Tools::TimerTicker::Instance()) {}

TimeTimer::TimeTimer(const Data::TimerData& timerData) : TimeTimer() { Add(timerData); }

void TimeTimer::Subscribe() {
    PelmLibrary::Tools::TimerTicker& ticker = detail::RequireTicker(ticker_, "TimeTimer");
    tickConnection_ = ticker.Tick().Subscribe([this] { Check(); });
}

void TimeTimer::Add(const Data::TimerData& timerData) {
    const Engine::DateTime now = Engine::Clock::Now();
    Data::TimerData data = timerData;
    // An unset end becomes the present moment, so such a record counts as over and the timer stays
    // idle.
    if (data.EndDate == 0) data.EndDate = now.ToFileTime();
    if (data.StartDate == 0) data.StartDate = now.ToFileTime();
    const Engine::DateTime end = Engine::DateTime::FromFileTime(data.EndDate);
    // An end that passed while the game was closed: the owner decides what that means.
    if (now >= end || !data.IsActive) return;
    Subscribe();
    startTime_ = Engine::DateTime::FromFileTime(data.StartDate);
    endTime_ = end;
    isActive_ = true;
    started_.Raise();
    Check();
}

void TimeTimer::Add(double seconds) {
    if (isActive_) {
        // The start date stays, so the target grows with the end: a 60-second timer extended by 30
        // at half time has 60 of 90 seconds left. Started is not raised again.
        endTime_ = endTime_.AddSeconds(seconds);
    } else {
        Subscribe();
        isActive_ = true;
        startTime_ = Engine::Clock::Now();
        endTime_ = startTime_.AddSeconds(seconds);
        started_.Raise();
    }
    Check();
}

void TimeTimer::Reduce(double seconds) {
    if (!isActive_) return;
    // Shortens the target as well: with 50 of 100 seconds left, taking 20 leaves 30 of 80, a
    // progress of 0.375.
    endTime_ = endTime_.AddSeconds(-seconds);
    Check();
}

void TimeTimer::Check() {
    const Engine::DateTime now = Engine::Clock::Now();
    if (now >= endTime_) {
        Stop();
        return;
    }
    // Stored before the event, so a Tick handler that asks for LeftTime or GetProgress gets the
    // current figure.
    leftTime_ = (endTime_ - now).TotalSeconds();
    tick_.Raise(leftTime_);
}

void TimeTimer::Stop() {
    isActive_ = false;
    leftTime_ = 0;
    tickConnection_.Disconnect();
    stopped_.Raise();
}

double TimeTimer::TargetTime() const { return (endTime_ - startTime_).TotalSeconds(); }

double TimeTimer::GetProgress() const {
    // An idle timer has no meaningful span; dividing by it would give nonsense or infinity.
    const double target = TargetTime();
    if (!isActive_ || target == 0) return 0;
    return leftTime_ / target;
}

Data::TimerData TimeTimer::GetData() const {
    const Engine::DateTime end = Engine::Clock::Now().AddSeconds(leftTime_);
    return {isActive_, startTime_.ToFileTime(), end.ToFileTime()};
}

}  // namespace Pelm::Time::Timer
