// A talent of the tree: its level bought with influence, the price of the
// next level and the bonus it adds to the global group of its kind (at every
// level, open or not, for the life of the talent).
#pragma once

#include <memory>

#include "config/talents/TalentConfig.h"
#include "framework/boosters/DoubleToBoosterWrapper.h"
#include "framework/common/Event.h"
#include "framework/common/IOpenable.h"
#include "framework/values/Level.h"
#include "framework/values/currencies/ICurrency.h"
#include "framework/values/increments/DoubleLinearIncrement.h"
#include "game/model/saving/TalentStateCollectionData.h"

namespace Game::Core::World::Talents {

class TalentState : public Pelm::Common::IOpenable {
public:
    // The saved level, at most the maximum.
    TalentState(const Game::Data::TalentStateData& stateData, std::shared_ptr<const Data::TalentConfig> config);
    // The bonus leaves its global group.
    ~TalentState() override;
    TalentState(const TalentState&) = delete;
    TalentState& operator=(const TalentState&) = delete;

    Pelm::Event<bool>& OpenChanged() override { return openChanged_; }
    bool IsOpen() const override { return _isOpen; }
    int Id() const { return config_->Id; }
    const Data::TalentConfig& Config() const { return *config_; }
    Game::Level& Level() { return level_; }
    const Game::Level& Level() const { return level_; }
    // The next level's price: StartPrice + IncreasePrice x level.
    Pelm::Common::Increments::DoubleLinearIncrement& UpgradePrice() { return upgradePrice_; }
    // 0 at level 0, then Bonus + IncreaseBonus x (level - 1).
    Pelm::Common::Increments::DoubleLinearIncrement& Bonus() { return bonus_; }

    // One level for its price in influence. Refused, spending nothing, while
    // the talent is closed or at its maximum level, or when the influence
    // does not cover the price.
    bool TryUpgrade(Game::ICurrency<double>& influence);

    Game::Data::TalentStateData GetStateData() const { return {Id(), level_.Value()}; }

protected:
    // Raises OpenChanged on a change.
    void SetIsOpen(bool isOpen);

private:
    Pelm::EventSource<bool> openChanged_;
    bool _isOpen = false;
    std::shared_ptr<const Data::TalentConfig> config_;
    Game::Level level_;
    Pelm::Common::Increments::DoubleLinearIncrement upgradePrice_;
    Pelm::Common::Increments::DoubleLinearIncrement bonus_;
    Pelm::Boosters::DoubleToBoosterWrapper bonusBooster_;
};

}  // namespace Game::Core::World::Talents
