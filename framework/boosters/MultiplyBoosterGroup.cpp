/*
 * Folds the active members into one product: 2 and 1.5 give 3, and no active members give 1.
 */
#include "framework/boosters/MultiplyBoosterGroup.h"

namespace Game {

MultiplyBoosterGroup::MultiplyBoosterGroup() { Recompute(); }

double MultiplyBoosterGroup::Combine(const std::vector<IBooster*>& boosters) const {
    double product = 1;
    for (const IBooster* b : boosters)
        if (b->IsActive()) product *= b->Value();
    return product;
}

}  // namespace Game
