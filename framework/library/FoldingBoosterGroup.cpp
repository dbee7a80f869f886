/*
 * Sums the active members' values, starting from a seed booster that each constructor adds.
 */
#include "framework/library/FoldingBoosterGroup.h"

namespace PelmLibrary {

FoldingBoosterGroup::FoldingBoosterGroup() : ownedSeed_(std::make_unique<Booster>(1, true)) { Add(*ownedSeed_); }

FoldingBoosterGroup::FoldingBoosterGroup(Booster& baseValue) {
    // Activated before Add, so the recompute inside Add already counts it.
    baseValue.SetActive(true);
    Add(baseValue);
}

double FoldingBoosterGroup::Combine(const std::vector<IBooster*>& boosters) const {
    double sum = 0;
    for (const IBooster* b : boosters)
        if (b->IsActive()) sum += b->Value();
    return sum;
}

}  // namespace PelmLibrary
