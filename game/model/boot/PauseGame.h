// Measures how long the application stayed in the background and reports it
// on resume (the offline earnings pay for that time), then forces one timer
// tick so wall-clock timers look at the clock at once.
//
// The time away is taken from a steady clock, so a device clock moved while
// the game was away cannot make it negative or wrong; the local clock still
// dates the pause and drives the wall-clock timers.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/time/DateTime.h"
#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"
#include "framework/time/TimerTicker.h"

namespace Game {

class PauseGame : public Pelm::Common::SingletonBehaviour<PauseGame> {
public:
    // Seconds the application was away, fractions included.
    Pelm::Event<double>& PauseEnded() { return pauseEnded_; }

    bool IsPause() const { return _isPause; }
    // The local time the last pause began.
    Engine::DateTime PauseTime() const { return _pauseTime; }

    void OnApplicationPause(bool paused) override;

    // Tests drive the steady clock through this; an empty source goes back to the real one.
    static void SetSteadyClockForTests(std::function<double()> secondsNow);

protected:
    void OnAwake() override;

private:
    static double SteadyNow();

    Pelm::EventSource<double> pauseEnded_;
    bool _isPause = false;
    Engine::DateTime _pauseTime;
    double pausedAt_ = 0;  // steady-clock seconds
    Engine::Ref<PelmLibrary::Tools::TimerTicker> _timerTicker;
};

}  // namespace Game
