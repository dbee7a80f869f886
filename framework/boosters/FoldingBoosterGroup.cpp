/*
 * Builds a sum around a seed booster, which is activated before it is added so that it counts from
 * the start.
 */
#include "framework/boosters/FoldingBoosterGroup.h"

#include <stdexcept>

namespace Game {

FoldingBoosterGroup::FoldingBoosterGroup() : ownedSeed_(std::make_unique<Booster>(1, true)) { Add(*ownedSeed_); }

FoldingBoosterGroup::FoldingBoosterGroup(Booster& baseValue) {
    baseValue.SetActive(true);
    Add(baseValue);
}

FoldingBoosterGroup::FoldingBoosterGroup(std::unique_ptr<Booster> baseValue) : ownedSeed_(std::move(baseValue)) {
    // A null seed must throw here, before it is dereferenced.
    if (!ownedSeed_) throw std::invalid_argument("FoldingBoosterGroup needs a seed booster");
    ownedSeed_->SetActive(true);
    Add(*ownedSeed_);
}

double FoldingBoosterGroup::Combine(const std::vector<IBooster*>& boosters) const {
    double sum = 0;
    // Active 1 and 0.5 with an inactive 2 give 1.5.
    for (const IBooster* b : boosters)
        if (b->IsActive()) sum += b->Value();
    return sum;
}

}  // namespace Game
