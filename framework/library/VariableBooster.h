// A booster that mirrors another booster's value (not its active flag) and
// stays active itself; the mirrored booster can be swapped.
#pragma once

#include "framework/boosters/BasicVariableBooster.h"
#include "framework/common/Event.h"
#include "framework/library/Booster.h"
#include "framework/library/BoosterFamily.h"

namespace PelmLibrary {

class VariableBooster : public Pelm::Boosters::BasicVariableBooster<BoosterFamily> {
public:
    using BasicVariableBooster::BasicVariableBooster;
};

}  // namespace PelmLibrary
