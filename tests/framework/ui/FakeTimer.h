// A timer the widget tests drive by hand: starts, ticks and stops when told.
#pragma once

#include <vector>

#include "framework/common/Event.h"
#include "framework/time/ITimer.h"

namespace IsleTest {

// Keeps no time of its own: active and left change only when a test calls a method or writes the
// fields.
class FakeTimer : public Pelm::Time::Timer::ITimer {
public:
    Pelm::Event<>& Started() override { return started_; }
    Pelm::Event<>& Stopped() override { return stopped_; }
    Pelm::Time::Timer::TimerTickEvent& Tick() override { return tick_; }
    bool IsActive() const override { return active; }
    double LeftTime() const override { return left; }
    double GetProgress() const override { return 0; }
    // Clears the state before raising, so a handler already sees an idle timer. It raises on an
    // idle timer too.
    void Stop() override {
        active = false;
        left = 0;
        stopped_.Raise();
    }
    // Only notes the request; left stays as it was and nothing is raised.
    void Reduce(double seconds) override { reduced.push_back(seconds); }

    void Start(double seconds) {
        active = true;
        left = seconds;
        started_.Raise();
    }
    // Sets left first, so LeftTime agrees with the value the handlers receive.
    void RaiseTick(double seconds) {
        left = seconds;
        tick_.Raise(seconds);
    }

    bool active = false;
    double left = 0;
    std::vector<double> reduced;

private:
    Pelm::EventSource<> started_;
    Pelm::EventSource<> stopped_;
    Pelm::Time::Timer::TimerTickEvent tick_;
};

}  // namespace IsleTest
