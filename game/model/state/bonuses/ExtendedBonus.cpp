/*
 * Keeps its own copy of the configuration and overrides the inactive start of its base.
 */
#include "game/model/state/bonuses/ExtendedBonus.h"

namespace Game::Core::Bonuses {

ExtendedBonus::ExtendedBonus(const Data::BonusConfig& config, double value)
    : Bonus(config.Type, value), config_(config) {
    SetActive(true);
}

}  // namespace Game::Core::Bonuses
