// The saved form of a game-time countdown.
#pragma once

#include "engine/data/Record.h"

namespace Pelm::Time::Timer::Data {

struct ProgressTimerData {
    bool IsActive = false;
    double TargetTime = 0;  // seconds, the period
    double LeftTime = 0;    // seconds left
};
ISLE_RECORD(ProgressTimerData, IsActive, TargetTime, LeftTime);

}  // namespace Pelm::Time::Timer::Data
