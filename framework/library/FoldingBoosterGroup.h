// The older library's summing group. A default group starts with an active
// booster of 1 that it owns; a seeded group starts with the given booster,
// made active.
#pragma once

#include <memory>
#include <vector>

#include "framework/boosters/BasicFoldingBoosterGroup.h"
#include "framework/library/Booster.h"
#include "framework/library/BoosterFamily.h"
#include "framework/library/BoosterGroupBase.h"

namespace PelmLibrary {

class FoldingBoosterGroup : public Pelm::Boosters::BasicFoldingBoosterGroup<BoosterFamily> {
public:
    FoldingBoosterGroup() = default;
    // The seed stays the caller's.
    explicit FoldingBoosterGroup(Booster& baseValue) : BasicFoldingBoosterGroup(baseValue) {}
};

}  // namespace PelmLibrary
