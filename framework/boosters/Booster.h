// A plain booster. Every write raises, equal or not, so that every group
// holding it recomputes.
#pragma once

#include "framework/boosters/BasicBooster.h"
#include "framework/boosters/BoosterFamily.h"
#include "framework/boosters/IBooster.h"
#include "framework/common/Event.h"

namespace Game {

class Booster : public Pelm::Boosters::BasicBooster<BoosterFamily> {
public:
    using BasicBooster::BasicBooster;
};

}  // namespace Game
