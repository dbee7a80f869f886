// An increment presented as a booster: the value follows the increment
// whether active or not, and it stays inactive until its owner activates it.
#pragma once

#include "framework/boosters/BasicIncrementalBooster.h"
#include "framework/boosters/Booster.h"
#include "framework/boosters/BoosterFamily.h"
#include "framework/common/Event.h"
#include "framework/values/increments/IIncrement.h"

namespace Game {

class IncrementalBooster : public Pelm::Boosters::BasicIncrementalBooster<BoosterFamily> {
public:
    using BasicIncrementalBooster::BasicIncrementalBooster;
};

}  // namespace Game
