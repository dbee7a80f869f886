/*
 * Times the gap between pause and resume, raises it to listeners and then ticks the timer. Both
 * readings go through one replaceable source, so tests follow the same path as the real clock.
 */
#include "game/model/boot/PauseGame.h"

#include <utility>

#include "engine/time/Clock.h"

namespace Game {

namespace {
// A function-local static is built at first use, so callers don't depend on static initialization
// order.
std::function<double()>& SteadySource() {
    static std::function<double()> source;
    return source;
}
}  // namespace

void PauseGame::SetSteadyClockForTests(std::function<double()> secondsNow) { SteadySource() = std::move(secondsNow); }

double PauseGame::SteadyNow() {
    if (const auto& source = SteadySource()) return source();
    return Engine::Clock::MonotonicSeconds();
}

void PauseGame::OnAwake() { _timerTicker = PelmLibrary::Tools::TimerTicker::Instance(); }

void PauseGame::OnApplicationPause(bool paused) {
    if (paused) {
        _isPause = true;
        _pauseTime = Engine::Clock::Now();
        pausedAt_ = SteadyNow();
        return;
    }
    // A resume with no pause before it raises nothing, since pausedAt_ would be zero or left from
    // an earlier pause.
    if (!_isPause) return;
    _isPause = false;
    const double away = SteadyNow() - pausedAt_;
    pauseEnded_.Raise(away > 0 ? away : 0.0);
    // Looks the ticker up again in case OnAwake found none.
    if (!_timerTicker) _timerTicker = PelmLibrary::Tools::TimerTicker::Instance();
    if (_timerTicker) _timerTicker->OnTick();
}

}  // namespace Game
