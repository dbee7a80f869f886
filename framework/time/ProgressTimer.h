// A countdown in game time (production cycles, staff rounds): it advances only
// on the ticker's TimeTick, so it stands still while the game is not running.
// While it runs its time left is kept by the ticker (see TimerTicker).
#pragma once

#include <cstddef>

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/time/ITimer.h"
#include "framework/time/ProgressTimerData.h"
#include "framework/time/TimerTickEvent.h"
#include "framework/time/TimerTicker.h"

namespace Pelm::Time::Timer {

class ProgressTimer : public ITimer, private TickReaders {
public:
    // Both take the ticker that exists now; a timer keeps it for life.
    ProgressTimer();
    explicit ProgressTimer(const Data::ProgressTimerData& timerData);
    ProgressTimer(const ProgressTimer&) = delete;
    ProgressTimer& operator=(const ProgressTimer&) = delete;
    ~ProgressTimer() override;

    Pelm::Event<>& Started() override { return started_; }
    Pelm::Event<>& Stopped() override { return stopped_; }
    TimerTickEvent& Tick() override { return tick_; }
    bool IsActive() const override { return isActive_; }
    double LeftTime() const override { return running_ ? running_->LeftOf(place_) : leftTime_; }
    // LeftTime / TargetTime; 1 while the period is 0.
    double GetProgress() const override;
    // Silent on an idle timer.
    void Stop() override;
    // As a tick of that many seconds (rounded to single precision, as ticks are); may complete the timer.
    void Reduce(double seconds) override;

    // Raised after Stopped when the countdown runs out.
    Pelm::Event<>& Completed() { return completed_; }
    double TargetTime() const { return targetTime_; }

    // A leftSeconds of exactly 0 means a full period. Restarting a running timer
    // raises Started again and no Stopped.
    void Start(double targetSeconds, double leftSeconds);
    // Only an active record starts the timer.
    void Start(const Data::ProgressTimerData& timerData);

    Data::ProgressTimerData GetData() const;

private:
    friend class PelmLibrary::Tools::TimerTicker;

    // From the ticker: the time left reached zero, or a tick with time left that someone reads.
    void RunOut();
    void ReadTick(double left);
    void OnTickRead() override;
    void Leave();

    Pelm::EventSource<> started_;
    Pelm::EventSource<> stopped_;
    Pelm::EventSource<> completed_;
    TimerTickEvent tick_{this};
    bool isActive_ = false;
    double targetTime_ = 0;
    double leftTime_ = 0;  // while not in a ticker's list
    Engine::Ref<PelmLibrary::Tools::TimerTicker> ticker_;
    // The ticker and the countdown's slot in it, while the countdown runs there.
    PelmLibrary::Tools::TimerTicker* running_ = nullptr;
    std::size_t place_ = 0;
};

}  // namespace Pelm::Time::Timer
