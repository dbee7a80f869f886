/*
 * Builds the booster inactive at 1, then assigns the real value.
 */
#include "game/model/state/bonuses/Bonus.h"

namespace Game::Core::Bonuses {

Bonus::Bonus(::Game::BonusType type, double value) : Booster(1, false), bonusType_(type) {
    SetValue(value);
}

}  // namespace Game::Core::Bonuses
