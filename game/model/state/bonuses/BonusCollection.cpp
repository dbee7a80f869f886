/*
 * Switches the shared flag and creates bonuses that start with it.
 */
#include "game/model/state/bonuses/BonusCollection.h"

namespace Game::Core::Bonuses {

void BonusCollection::SetIsActive(bool isActive) {
    isActive_ = isActive;
    activeChanged_.Raise(isActive_);
}

Bonus& BonusCollection::Add(BonusType type, double value) {
    auto bonus = std::make_unique<Bonus>(type, value);
    bonus->SetActive(isActive_);
    bonuses_.push_back(std::move(bonus));
    // The vector holds pointers, so this reference stays valid when later additions reallocate it.
    return *bonuses_.back();
}

}  // namespace Game::Core::Bonuses
