// Sums its active members. A default group starts with an active booster of
// 1 that it owns; a seeded group starts with the given booster, made active.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/boosters/BasicFoldingBoosterGroup.h"
#include "framework/boosters/Booster.h"
#include "framework/boosters/BoosterFamily.h"
#include "framework/boosters/BoosterGroupBase.h"

namespace Game {

class FoldingBoosterGroup : public Pelm::Boosters::BasicFoldingBoosterGroup<BoosterFamily> {
public:
    FoldingBoosterGroup() = default;
    // The seed stays the caller's.
    explicit FoldingBoosterGroup(Booster& baseValue) : BasicFoldingBoosterGroup(baseValue) {}
    // The group keeps the seed.
    explicit FoldingBoosterGroup(std::unique_ptr<Booster> baseValue)
        : BasicFoldingBoosterGroup(std::move(baseValue)) {}
};

}  // namespace Game
