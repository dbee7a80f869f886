// A wall-clock timer (expeditions, timed upgrades, inspirations): it holds an
// end date and compares it with the local clock on every tick, so it also runs
// out while the game is closed. Reaching the end is reported as Stopped.
#pragma once

#include "engine/core/Object.h"
#include "engine/time/DateTime.h"
#include "framework/common/Event.h"
#include "framework/time/ITimer.h"
#include "framework/time/TimerData.h"
#include "framework/time/TimerTicker.h"

namespace Pelm::Time::Timer {

class TimeTimer : public ITimer {
public:
    // Idle, with StartTime now; takes the ticker that exists now and keeps it for life.
    TimeTimer();
    // Resumes a saved timer; one whose end has passed comes back idle and raises nothing.
    explicit TimeTimer(const Data::TimerData& timerData);
    TimeTimer(const TimeTimer&) = delete;
    TimeTimer& operator=(const TimeTimer&) = delete;
    ~TimeTimer() override = default;

    Pelm::Event<>& Started() override { return started_; }
    Pelm::Event<>& Stopped() override { return stopped_; }
    TimerTickEvent& Tick() override { return tick_; }
    bool IsActive() const override { return isActive_; }
    // As of the last check.
    double LeftTime() const override { return leftTime_; }
    // LeftTime / TargetTime; 0 while the timer is not running.
    double GetProgress() const override;
    // Raises Stopped on every call, also on an idle timer.
    void Stop() override;
    // Moves the end earlier (when running), then checks the clock.
    void Reduce(double seconds) override;

    // For an idle, freshly built timer: starts it from a record unless it is
    // inactive or already over (then nothing happens and nothing is raised).
    void Add(const Data::TimerData& timerData);
    // Extends a running timer, or starts an idle one for that long; then checks the clock.
    void Add(double seconds);

    Engine::DateTime StartTime() const { return startTime_; }
    Engine::DateTime EndTime() const { return endTime_; }
    double TargetTime() const;

    // The end is written as now + LeftTime, so it is as current as the last check.
    Data::TimerData GetData() const;

private:
    void Check();
    void Subscribe();

    Pelm::EventSource<> started_;
    Pelm::EventSource<> stopped_;
    TimerTickEvent tick_;
    bool isActive_ = false;
    Engine::DateTime startTime_;
    Engine::DateTime endTime_;
    double leftTime_ = 0;
    Engine::Ref<PelmLibrary::Tools::TimerTicker> ticker_;
    Pelm::ScopedConnection tickConnection_;
};

}  // namespace Pelm::Time::Timer
