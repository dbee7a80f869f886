// What the older library's two groups share: the member list, the own flag
// and a full recompute on every member event.
#pragma once

#include <vector>

#include "framework/boosters/BasicBoosterGroupBase.h"
#include "framework/common/Event.h"
#include "framework/library/BoosterFamily.h"
#include "framework/library/IBoosterGroup.h"

namespace PelmLibrary {

class BoosterGroupBase : public Pelm::Boosters::BasicBoosterGroupBase<BoosterFamily> {
protected:
    BoosterGroupBase() = default;
};

}  // namespace PelmLibrary
