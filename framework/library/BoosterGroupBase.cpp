/*
 * Recomputes the group's value from the whole member list and raises it whenever a member joins,
 * leaves, or changes its value or active flag.
 */
#include "framework/library/BoosterGroupBase.h"

#include <algorithm>
#include <iterator>

namespace PelmLibrary {

void BoosterGroupBase::Add(IBooster& booster) {
    boosters_.push_back(&booster);
    // Subscriptions sit at the same index as their booster; Remove relies on that to erase the
    // matching pair.
    subscriptions_.push_back(Subscription{booster.ActiveChanged().Subscribe([this](bool) { Recompute(); }),
                                          booster.ValueChanged().Subscribe([this](double) { Recompute(); })});
    Recompute();
}

void BoosterGroupBase::Remove(IBooster& booster) {
    const auto it = std::find(boosters_.begin(), boosters_.end(), &booster);
    if (it == boosters_.end()) return;
    const auto index = std::distance(boosters_.begin(), it);
    subscriptions_.erase(subscriptions_.begin() + index);
    boosters_.erase(it);
    Recompute();
}

void BoosterGroupBase::SetActive(bool isActive) {
    // The own flag does not enter the value, so nothing is recomputed.
    isActive_ = isActive;
    activeChanged_.Raise(isActive_);
}

void BoosterGroupBase::Recompute() {
    value_ = Combine(boosters_);
    valueChanged_.Raise(value_);
}

}  // namespace PelmLibrary
