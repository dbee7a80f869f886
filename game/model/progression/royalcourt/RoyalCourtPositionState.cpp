#include "game/model/progression/royalcourt/RoyalCourtPositionState.h"

#include <utility>

#include "game/model/state/bonuses/GlobalBonuses.h"

namespace Game::Core::World::RoyalCourt {

RoyalCourtPositionState::RoyalCourtPositionState(
    const Game::Data::RoyalCourtPositionStateData& data,
    std::shared_ptr<const Data::RoyalCourtPositionConfig> config,
    std::shared_ptr<const Bonuses::Data::BonusesConfig> bonusesConfig)
    : config_(std::move(config)), bonusesConfig_(std::move(bonusesConfig)) {
    if (!data.Master.IsActive) return;
    timerData_ = data.Master.TimerData;
    if (data.Master.Id == config_->PremiumMaster.Id)
        Install(config_->PremiumMaster);
    else if (data.Master.Id == config_->OrdinaryMaster.Id)
        Install(config_->OrdinaryMaster);
}

RoyalCourtPositionState::~RoyalCourtPositionState() {
    Clear();
}

void RoyalCourtPositionState::PurchasePremiumMaster() {
    if (master_ == &config_->PremiumMaster) return;
    Clear();
    timerData_ = {};
    Install(config_->PremiumMaster);
}

std::vector<const Bonuses::ExtendedBonus*> RoyalCourtPositionState::MasterBonuses() const {
    std::vector<const Bonuses::ExtendedBonus*> bonuses;
    bonuses.reserve(bonuses_.size());
    for (const auto& hired : bonuses_) bonuses.push_back(hired.bonus.get());
    return bonuses;
}

void RoyalCourtPositionState::Install(const Data::RoyalCourtMasterConfig& master) {
    master_ = &master;
    for (const auto& line : master.Bonuses) {
        auto bonus = std::make_unique<Bonuses::ExtendedBonus>(bonusesConfig_->Get(line.Type), line.Value);
        GlobalBonuses::AddFoldingBooster(line.Type, *bonus);
        bonuses_.push_back({line.Type, std::move(bonus)});
    }
}

void RoyalCourtPositionState::Clear() {
    // Out of the group each was added to: a line's text may come from another kind's entry.
    for (const auto& hired : bonuses_) GlobalBonuses::RemoveFoldingBooster(hired.type, *hired.bonus);
    bonuses_.clear();
    master_ = nullptr;
}

Game::Data::RoyalCourtPositionStateData RoyalCourtPositionState::GetStateData() const {
    Game::Data::RoyalCourtPositionStateData data;
    data.Id = config_->Id;
    if (master_) data.Master = {true, master_->Id, timerData_};
    return data;
}

}  // namespace Game::Core::World::RoyalCourt
