// The research speed: a level the player buys for gold, and the points per
// second it gives, scaled by the research upgrade and the research bonuses.
#pragma once

#include "config/researches/ResearchConfig.h"
#include "framework/boosters/BoosterUpgradeableValue.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/common/Event.h"
#include "framework/values/Level.h"
#include "framework/values/increments/DoubleLinearIncrement.h"
#include "framework/values/increments/PowerIncrement.h"

namespace Game {

class ResearchSpeed {
public:
    // A saved level below 1 loads as 1.
    ResearchSpeed(int savedLevel, const Core::Researches::Data::ResearchConfig& config);
    ResearchSpeed(const ResearchSpeed&) = delete;
    ResearchSpeed& operator=(const ResearchSpeed&) = delete;

    Pelm::Event<ResearchSpeed&>& Upgraded() { return upgraded_; }

    ::Game::Level& Level() { return level_; }
    const ::Game::Level& Level() const { return level_; }
    // The gold for level L -> L + 1: Price x CoefPrice^(L - 1).
    PowerIncrement& Price() { return price_; }
    // Points per second: (BaseSpeed + IncreaseSpeed x (L - 1)) x the active members of its group.
    BoosterUpgradeableValue& Speed() { return speed_; }

    // The screens call it after taking the price.
    void Upgrade(int count);
    void SetPrestigeValue();
    // Half the level, at least 1.
    void SetPartialPrestigeData();
    int GetData() const { return level_.Value(); }
    int GetPrestigeData() const { return 1; }
    int GetPartialPrestigeData() const { return level_.Value() / 2; }

private:
    Pelm::EventSource<ResearchSpeed&> upgraded_;
    ::Game::Level level_;
    PowerIncrement price_;
    Pelm::Common::Increments::DoubleLinearIncrement baseSpeed_;
    MultiplyBoosterGroup boosters_;
    BoosterUpgradeableValue speed_;
};

}  // namespace Game
