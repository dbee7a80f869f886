// Whole seconds played over all runs, counted from the engine's game time.
#pragma once

#include <cstdint>

namespace Game::Core {

class TotalPlayTime {
public:
    explicit TotalPlayTime(std::int64_t time);

    // Adds the whole seconds since the previous call (the first call: since the
    // start) and returns the total. The fraction left over is carried to the
    // next call, so frequent calls do not stop the count.
    std::int64_t GetTime();
    // The total without advancing it.
    std::int64_t Time() const { return _time; }

private:
    std::int64_t _time;
    double _lastUpdateTime = 0;  // game time up to which seconds have been counted
};

}  // namespace Game::Core
