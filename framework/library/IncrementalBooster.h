// An increment presented as a booster of the older library: the value follows
// the increment whether active or not, and it stays inactive until its owner
// activates it.
#pragma once

#include "framework/boosters/BasicIncrementalBooster.h"
#include "framework/common/Event.h"
#include "framework/library/Booster.h"
#include "framework/library/BoosterFamily.h"
#include "framework/values/increments/IIncrement.h"

namespace PelmLibrary {

class IncrementalBooster : public Pelm::Boosters::BasicIncrementalBooster<BoosterFamily> {
public:
    using BasicIncrementalBooster::BasicIncrementalBooster;
};

}  // namespace PelmLibrary
