// A base value times a booster group, recomputed and raised on every change
// of either. The group's own active flag is not consulted.
#pragma once

#include "framework/boosters/BasicBoosterUpgradeableValue.h"
#include "framework/boosters/BoosterFamily.h"
#include "framework/boosters/IBoosterGroup.h"
#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Game {

class BoosterUpgradeableValue : public Pelm::Boosters::BasicBoosterUpgradeableValue<BoosterFamily> {
public:
    using BasicBoosterUpgradeableValue::BasicBoosterUpgradeableValue;
};

}  // namespace Game
