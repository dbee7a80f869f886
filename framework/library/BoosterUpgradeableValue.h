// A base value times a booster group of the older library, recomputed and
// raised on every change of either. The group's own active flag is not consulted.
#pragma once

#include "framework/boosters/BasicBoosterUpgradeableValue.h"
#include "framework/common/Event.h"
#include "framework/library/BoosterFamily.h"
#include "framework/library/IBoosterGroup.h"
#include "framework/values/IValue.h"

namespace PelmLibrary {

class BoosterUpgradeableValue : public Pelm::Boosters::BasicBoosterUpgradeableValue<BoosterFamily> {
public:
    using BasicBoosterUpgradeableValue::BasicBoosterUpgradeableValue;
};

}  // namespace PelmLibrary
