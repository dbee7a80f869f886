// The royal court's save slice: the master of every court position.
#pragma once

#include <vector>

#include "engine/data/Record.h"
#include "framework/time/ProgressTimerData.h"

namespace Game::Data {

// All zero for a position without a master.
struct RoyalCourtMasterStateData {
    bool IsActive = false;
    int Id = 0;  // the master configuration's Id
    Pelm::Time::Timer::Data::ProgressTimerData TimerData;
};
ISLE_RECORD(RoyalCourtMasterStateData, IsActive, Id, TimerData);

struct RoyalCourtPositionStateData {
    int Id = 0;  // the position
    RoyalCourtMasterStateData Master;
};
ISLE_RECORD(RoyalCourtPositionStateData, Id, Master);

struct RoyalCourtStateData {
    std::vector<RoyalCourtPositionStateData> Content;
};
ISLE_RECORD(RoyalCourtStateData, Content);

}  // namespace Game::Data
