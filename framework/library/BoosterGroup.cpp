/*
 * Multiplies the values of the active boosters, so none active gives 1.
 */
#include "framework/library/BoosterGroup.h"

namespace PelmLibrary {

BoosterGroup::BoosterGroup() { Recompute(); }

double BoosterGroup::Combine(const std::vector<IBooster*>& boosters) const {
    // Active 2 and 1.5 beside an inactive 4 give 3.
    double product = 1;
    for (const IBooster* b : boosters)
        if (b->IsActive()) product *= b->Value();
    return product;
}

}  // namespace PelmLibrary
