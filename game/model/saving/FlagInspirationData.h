// The saved form of one flag inspiration: its stock and its running timer.
#pragma once

#include "engine/data/Record.h"
#include "framework/time/TimerData.h"

namespace Game::Data {

struct FlagInspirationData {
    int Id = 0;
    int InStock = 0;
    Pelm::Time::Timer::Data::TimerData TimerData;
};
ISLE_RECORD(FlagInspirationData, Id, InStock, TimerData);

}  // namespace Game::Data
