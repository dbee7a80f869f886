/*
 * Fills one court position by clearing its single master object and setting it again from one of
 * the two masters in the configuration. Clear must come before Set, because Set appends bonuses
 * and would leave those of the former master in their groups.
 */
#include "game/model/progression/royalcourt/RoyalCourtPositionState.h"

#include <utility>

namespace Game::Core::World::RoyalCourt {

RoyalCourtPositionState::RoyalCourtPositionState(const Game::Data::RoyalCourtPositionStateData& data,
                                                 std::shared_ptr<const Data::RoyalCourtPositionConfig> config,
                                                 std::shared_ptr<const Bonuses::Data::BonusesConfig> bonusesConfig)
    : config_(std::move(config)),
      master_(std::make_unique<RoyalCourtMasterState>(data.Master, *config_, std::move(bonusesConfig))) {}

void RoyalCourtPositionState::HireOrdinaryMaster() {
    master_->Clear();
    master_->Set(config_->OrdinaryMaster);
}

void RoyalCourtPositionState::PurchasePremiumMaster() {
    // Compared by address, as both pointers lead into the same config_; a repeated purchase leaves
    // a running countdown untouched.
    if (master_->IsActive() && master_->Config() == &config_->PremiumMaster) return;
    master_->Clear();
    master_->Set(config_->PremiumMaster);
}

Game::Data::RoyalCourtPositionStateData RoyalCourtPositionState::GetStateData() const {
    return {config_->Id, master_->GetStateData()};
}

}  // namespace Game::Core::World::RoyalCourt
