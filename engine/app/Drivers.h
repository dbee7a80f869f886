// What makes frames happen: virtual time for headless runs and tests, real
// time for a window.
#pragma once

#include <functional>

namespace Engine {

// While one lives, SIGINT and SIGTERM end the run as a quit: the driver stops
// after the frame under way and sends the quit notification, so the game's
// quit save runs. A second signal ends the process at once.
class QuitOnSignals {
public:
    QuitOnSignals();
    ~QuitOnSignals();
    QuitOnSignals(const QuitOnSignals&) = delete;
    QuitOnSignals& operator=(const QuitOnSignals&) = delete;

    // The signal received, 0 for none.
    static int Received();
};

// Every frame advances game time, real time and the wall clock by the same
// fixed step, as fast as the CPU allows.
class VirtualTimeDriver {
public:
    explicit VirtualTimeDriver(double step) : step_(step > 0 ? step : 1.0 / 60.0) {}

    // Runs until the simulated seconds have passed or the game asks to quit,
    // then sends the quit notification. afterFrame sees every frame.
    // Returns the number of frames run.
    long Run(double seconds, const std::function<void()>& afterFrame = {});

    double step() const { return step_; }

private:
    double step_;
};

// Frames paced to the target frame rate (60 when none is set) on the real clock.
class RealTimeDriver {
public:
    long Run(double seconds, const std::function<void()>& afterFrame = {});
};

}  // namespace Engine
