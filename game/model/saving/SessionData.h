// Calendar-day bookkeeping of the sessions.
#pragma once

#include <cstdint>

#include "engine/data/Record.h"

namespace Game::Data {

struct SessionData {
    std::int64_t LastDay = 0;  // file time of a local midnight
    bool IsFirstForCurrentDay = false;
    bool IsCurrentSession = false;
};
ISLE_RECORD(SessionData, LastDay, IsFirstForCurrentDay, IsCurrentSession);

}  // namespace Game::Data
