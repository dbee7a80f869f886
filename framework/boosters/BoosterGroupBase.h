// What the folding and the multiply group share: the member list, the own
// flag and a full recompute on every member event.
#pragma once

#include <vector>

#include "framework/boosters/BasicBoosterGroupBase.h"
#include "framework/boosters/BoosterFamily.h"
#include "framework/boosters/IBoosterGroup.h"
#include "framework/common/Event.h"

namespace Game {

class BoosterGroupBase : public Pelm::Boosters::BasicBoosterGroupBase<BoosterFamily> {
protected:
    BoosterGroupBase() = default;
};

}  // namespace Game
