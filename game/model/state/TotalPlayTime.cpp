/*
 * Folds elapsed game time into a total that saturates instead of wrapping.
 */
#include "game/model/state/TotalPlayTime.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"

namespace Game::Core {

TotalPlayTime::TotalPlayTime(std::int64_t time) : _time(time) {}

std::int64_t TotalPlayTime::GetTime() {
    const double now = Engine::Time::timeAsDouble();
    // With 10.0 already counted and 12.7 now, whole is 2 and the mark moves to 12.0, leaving 0.7.
    const double whole = std::trunc(now - _lastUpdateTime);
    _time = Engine::SaturatingAdd(_time, Engine::SaturatingCast<std::int64_t>(whole));
    _lastUpdateTime += whole;
    return _time;
}

}  // namespace Game::Core
