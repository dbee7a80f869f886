// The saved form of a wall-clock timer. Dates are file times (100-ns ticks
// since 1601-01-01 UTC) of the local clock; 0 means unset.
#pragma once

#include <cstdint>

#include "engine/data/Record.h"

namespace Pelm::Time::Timer::Data {

struct TimerData {
    bool IsActive = false;
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;
};
ISLE_RECORD(TimerData, IsActive, StartDate, EndDate);

}  // namespace Pelm::Time::Timer::Data
