// The saved form of a timed bonus: only its wall-clock timer.
#pragma once

#include "engine/data/Record.h"
#include "framework/time/TimerData.h"

namespace Game::Data {

struct TemporaryBonusData {
    Pelm::Time::Timer::Data::TimerData TimerData;
};
ISLE_RECORD(TemporaryBonusData, TimerData);

}  // namespace Game::Data
