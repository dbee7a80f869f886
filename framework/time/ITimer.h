// What the timer widgets bind to: the common face of the game-time and the
// wall-clock timer.
#pragma once

#include "framework/common/Event.h"
#include "framework/time/TimerTickEvent.h"

namespace Pelm::Time::Timer {

class ITimer {
public:
    virtual ~ITimer() = default;

    virtual Pelm::Event<>& Started() = 0;
    virtual Pelm::Event<>& Stopped() = 0;
    // Carries the seconds left.
    virtual TimerTickEvent& Tick() = 0;
    virtual bool IsActive() const = 0;
    virtual double LeftTime() const = 0;
    // The fraction still to run: 1 at the start, falling to 0.
    virtual double GetProgress() const = 0;
    virtual void Stop() = 0;
    virtual void Reduce(double seconds) = 0;
};

}  // namespace Pelm::Time::Timer
