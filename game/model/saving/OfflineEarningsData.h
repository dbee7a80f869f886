// Bonuses on top of the base offline pay-out; the game writes them back as read.
#pragma once

#include "engine/data/Record.h"

namespace Game::Data {

struct OfflineEarningsData {
    double Multiplier = 0;
    int Time = 0;  // seconds
};
ISLE_RECORD(OfflineEarningsData, Multiplier, Time);

}  // namespace Game::Data
