// One position of the royal court and the master who serves there: the
// ordinary master is hired for influence, the premium one comes as a reward.
#pragma once

#include <memory>
#include <vector>

#include "config/bonuses/BonusesConfig.h"
#include "config/royalcourt/RoyalCourtPositionConfig.h"
#include "game/model/progression/royalcourt/RoyalCourtMasterState.h"
#include "game/model/saving/RoyalCourtStateData.h"
#include "game/model/state/bonuses/ExtendedBonus.h"

namespace Game::Core::World::RoyalCourt {

class RoyalCourtPositionState {
public:
    RoyalCourtPositionState(const Game::Data::RoyalCourtPositionStateData& data,
                            std::shared_ptr<const Data::RoyalCourtPositionConfig> config,
                            std::shared_ptr<const Bonuses::Data::BonusesConfig> bonusesConfig);
    RoyalCourtPositionState(const RoyalCourtPositionState&) = delete;
    RoyalCourtPositionState& operator=(const RoyalCourtPositionState&) = delete;

    int Id() const { return config_->Id; }
    const Data::RoyalCourtPositionConfig& Config() const { return *config_; }
    RoyalCourtMasterState& MasterState() { return *master_; }
    const RoyalCourtMasterState& MasterState() const { return *master_; }
    bool IsMasterActive() const { return master_->IsActive(); }
    // The serving master's configuration, or nullptr.
    const Data::RoyalCourtMasterConfig* Master() const { return master_->Config(); }
    // The serving master's bonuses, one per bonus line.
    std::vector<const Bonuses::ExtendedBonus*> MasterBonuses() const { return master_->Bonuses(); }

    // The ordinary master replaces whoever serves (also a premium master) and
    // its hire time starts anew. The caller has spent HirePrice in influence.
    void HireOrdinaryMaster();
    // Nothing while the premium master serves; otherwise it replaces whoever serves.
    void PurchasePremiumMaster();

    Game::Data::RoyalCourtPositionStateData GetStateData() const;

private:
    std::shared_ptr<const Data::RoyalCourtPositionConfig> config_;
    std::unique_ptr<RoyalCourtMasterState> master_;
};

}  // namespace Game::Core::World::RoyalCourt
