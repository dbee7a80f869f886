/*
 * Ties the price and the base speed to one level, which an upgrade raises, a full prestige sets
 * back to 1 and a partial one halves; only the upgrade raises the event.
 */
#include "game/model/economy/researches/ResearchSpeed.h"

#include <climits>

namespace Game {

ResearchSpeed::ResearchSpeed(int savedLevel, const Core::Researches::Data::ResearchConfig& config)
    : level_(savedLevel <= 1 ? 1 : savedLevel, INT_MAX),
      price_(level_, config.Price, config.CoefPrice),
      baseSpeed_(level_, config.BaseSpeed, config.IncreaseSpeed, false),
      speed_(baseSpeed_, boosters_) {}

void ResearchSpeed::Upgrade(int count) {
    level_.Upgrade(count);
    upgraded_.Raise(*this);
}

void ResearchSpeed::SetPrestigeValue() {
    level_.SetValue(1);
}

void ResearchSpeed::SetPartialPrestigeData() {
    // Integer halving rounds down: level 7 becomes 3, and level 1 stays 1 instead of dropping to
    // 0.
    level_.SetValue(level_.Value() < 2 ? 1 : level_.Value() / 2);
}

}  // namespace Game
