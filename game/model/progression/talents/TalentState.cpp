/*
 * Derives a talent's price and bonus from its level and sells the next level for influence. The
 * bonus is registered in its global group at construction and withdrawn at destruction.
 */
#include "game/model/progression/talents/TalentState.h"

#include <algorithm>

#include "game/model/state/bonuses/GlobalBonuses.h"

namespace Game::Core::World::Talents {

// A saved level of 12 with a maximum of 10 loads as 10.
TalentState::TalentState(const Game::Data::TalentStateData& stateData,
                         std::shared_ptr<const Data::TalentConfig> config)
    : config_(std::move(config)),
      level_(std::min(stateData.Level, config_->MaximumLevel), config_->MaximumLevel),
      upgradePrice_(level_, config_->StartPrice, config_->IncreasePrice, true),
      bonus_(level_, config_->Bonus, config_->IncreaseBonus, false),
      bonusBooster_(bonus_) {
    GlobalBonuses::AddFoldingBooster(config_->BonusType, bonusBooster_);
}

TalentState::~TalentState() {
    GlobalBonuses::RemoveFoldingBooster(config_->BonusType, bonusBooster_);
}

void TalentState::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) return;
    _isOpen = isOpen;
    openChanged_.Raise(isOpen);
}

bool TalentState::TryUpgrade(Game::ICurrency<double>& influence) {
    // Influence spent on a closed or finished talent would buy nothing.
    if (!_isOpen || level_.IsMax()) return false;
    // The price is read before the level rises: with StartPrice 100 and IncreasePrice 50, going
    // from level 2 to 3 costs 200, not 250.
    if (!influence.TrySpend(upgradePrice_.Value())) return false;
    level_.Upgrade(1);
    return true;
}

}  // namespace Game::Core::World::Talents
