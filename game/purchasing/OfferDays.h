// Local calendar days for the timed offers.
#pragma once

#include "engine/time/DateTime.h"

namespace Game::Purchasing {

// Local midnight `days` calendar days after the day of `instant`; a daylight-saving change in
// between moves no day.
inline Engine::DateTime LocalDayAfter(Engine::DateTime instant, int days) {
    return instant.Date().AddDays(days).AddHours(12).Date();
}

}  // namespace Game::Purchasing
