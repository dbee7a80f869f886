// Multiplies its active members, starting from 1.
#pragma once

#include <vector>

#include "framework/boosters/BasicMultiplyBoosterGroup.h"
#include "framework/boosters/BoosterFamily.h"
#include "framework/boosters/BoosterGroupBase.h"

namespace Game {

class MultiplyBoosterGroup : public Pelm::Boosters::BasicMultiplyBoosterGroup<BoosterFamily> {};

}  // namespace Game
