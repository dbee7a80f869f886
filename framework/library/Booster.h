// A plain booster of the older library. Every write raises, equal or not, so
// that every group holding it recomputes.
#pragma once

#include "framework/boosters/BasicBooster.h"
#include "framework/common/Event.h"
#include "framework/library/BoosterFamily.h"
#include "framework/library/IBooster.h"

namespace PelmLibrary {

class Booster : public Pelm::Boosters::BasicBooster<BoosterFamily> {
public:
    using BasicBooster::BasicBooster;
};

}  // namespace PelmLibrary
