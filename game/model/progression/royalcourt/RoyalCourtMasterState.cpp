#include "game/model/progression/royalcourt/RoyalCourtMasterState.h"

#include "game/model/state/bonuses/GlobalBonuses.h"

namespace Game::Core::World::RoyalCourt {

RoyalCourtMasterState::RoyalCourtMasterState(const Game::Data::RoyalCourtMasterStateData& stateData,
                                             const Data::RoyalCourtPositionConfig& position,
                                             std::shared_ptr<const Bonuses::Data::BonusesConfig> bonusesConfig)
    : bonusesConfig_(std::move(bonusesConfig)), timer_(std::make_unique<Pelm::Time::Timer::ProgressTimer>()) {
    if (!stateData.IsActive) return;
    config_ = stateData.Id == position.OrdinaryMaster.Id ? &position.OrdinaryMaster : &position.PremiumMaster;
    _isActive = true;
    isInfinityHiring_ = config_->IsInfinityHiring;
    if (isInfinityHiring_) {
        FillBonuses();
        return;
    }
    if (!stateData.TimerData.IsActive) {
        // Its hire ran out before the save.
        Clear();
        return;
    }
    timer_->Start(stateData.TimerData);
    FillBonuses();
    ListenToCountdown();
}

RoyalCourtMasterState::~RoyalCourtMasterState() {
    stoppedConnection_.Disconnect();
    RemoveBonuses();
}

std::vector<const Bonuses::ExtendedBonus*> RoyalCourtMasterState::Bonuses() const {
    std::vector<const Bonuses::ExtendedBonus*> bonuses;
    bonuses.reserve(_bonuses.size());
    for (const auto& hired : _bonuses) bonuses.push_back(hired.bonus.get());
    return bonuses;
}

void RoyalCourtMasterState::SetIsActive(bool value) {
    if (_isActive == value) return;
    _isActive = value;
    activeChanged_.Raise(value);
}

void RoyalCourtMasterState::ListenToCountdown() {
    stoppedConnection_ = timer_->Stopped().Subscribe([this] {
        // Run out: the hire ends and its bonuses go.
        stoppedConnection_.Disconnect();
        Clear();
    });
}

void RoyalCourtMasterState::Set(const Data::RoyalCourtMasterConfig& config) {
    config_ = &config;
    isInfinityHiring_ = config.IsInfinityHiring;
    FillBonuses();
    if (!isInfinityHiring_) {
        timer_->Start(config.HireTime, 0);
        ListenToCountdown();
    }
    SetIsActive(true);
}

void RoyalCourtMasterState::FillBonuses() {
    for (const auto& line : config_->Bonuses) {
        auto bonus = std::make_unique<Bonuses::ExtendedBonus>(bonusesConfig_->Get(line.Type), line.Value);
        // Into the group of the line's own kind: Get falls back to another kind's entry for its text.
        GlobalBonuses::AddFoldingBooster(line.Type, *bonus);
        _bonuses.push_back({line.Type, std::move(bonus)});
    }
}

void RoyalCourtMasterState::RemoveBonuses() {
    for (const auto& hired : _bonuses) GlobalBonuses::RemoveFoldingBooster(hired.type, *hired.bonus);
    _bonuses.clear();
}

void RoyalCourtMasterState::Clear() {
    if (!_isActive) return;
    stoppedConnection_.Disconnect();
    timer_->Stop();
    config_ = nullptr;
    isInfinityHiring_ = false;
    // The bonuses go before the rows hear of it, so what they read is the new state.
    RemoveBonuses();
    SetIsActive(false);
}

Game::Data::RoyalCourtMasterStateData RoyalCourtMasterState::GetStateData() const {
    if (!_isActive) return {};
    // A master without end has no countdown: written as one that never ran,
    // whatever period an earlier hire left in the timer.
    if (isInfinityHiring_) return {true, config_->Id, {}};
    return {true, config_->Id, timer_->GetData()};
}

}  // namespace Game::Core::World::RoyalCourt
