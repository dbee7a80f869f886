// One position of the royal court and the master it holds. The master's bonus
// lines join the summed parts of their global groups while it is hired.
//
// The hiring screens, the master's hire timer and its end come with the court's
// own feature; until then a saved master keeps its timer record unchanged.
#pragma once

#include <memory>
#include <vector>

#include "config/bonuses/BonusesConfig.h"
#include "config/royalcourt/RoyalCourtPositionConfig.h"
#include "game/model/saving/RoyalCourtStateData.h"
#include "game/model/state/bonuses/ExtendedBonus.h"

namespace Game::Core::World::RoyalCourt {

class RoyalCourtPositionState {
public:
    // A saved active master that is one of this position's masters is hired again.
    RoyalCourtPositionState(const Game::Data::RoyalCourtPositionStateData& data,
                            std::shared_ptr<const Data::RoyalCourtPositionConfig> config,
                            std::shared_ptr<const Bonuses::Data::BonusesConfig> bonusesConfig);
    ~RoyalCourtPositionState();
    RoyalCourtPositionState(const RoyalCourtPositionState&) = delete;
    RoyalCourtPositionState& operator=(const RoyalCourtPositionState&) = delete;

    int Id() const { return config_->Id; }
    const Data::RoyalCourtPositionConfig& Config() const { return *config_; }
    bool IsMasterActive() const { return master_ != nullptr; }
    // The hired master, or nullptr.
    const Data::RoyalCourtMasterConfig* Master() const { return master_; }
    // The hired master's bonuses, one per bonus line.
    std::vector<const Bonuses::ExtendedBonus*> MasterBonuses() const;

    // Nothing when the premium master is hired already; otherwise the current
    // master leaves (its bonuses with it) and the premium master takes the place.
    void PurchasePremiumMaster();

    Game::Data::RoyalCourtPositionStateData GetStateData() const;

private:
    void Install(const Data::RoyalCourtMasterConfig& master);
    void Clear();

    std::shared_ptr<const Data::RoyalCourtPositionConfig> config_;
    std::shared_ptr<const Bonuses::Data::BonusesConfig> bonusesConfig_;
    const Data::RoyalCourtMasterConfig* master_ = nullptr;
    Pelm::Time::Timer::Data::ProgressTimerData timerData_;
    struct HiredBonus {
        BonusType type;  // the group it joined
        std::unique_ptr<Bonuses::ExtendedBonus> bonus;
    };
    std::vector<HiredBonus> bonuses_;
};

}  // namespace Game::Core::World::RoyalCourt
