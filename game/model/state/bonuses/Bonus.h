// A booster that knows which kind of yield it raises. A new bonus is
// inactive until its source switches it on.
#pragma once

#include "config/bonuses/BonusType.h"
#include "framework/boosters/Booster.h"

namespace Game::Core::Bonuses {

class Bonus : public Booster {
public:
    Bonus(::Game::BonusType type, double value);

    ::Game::BonusType BonusType() const { return bonusType_; }

private:
    ::Game::BonusType bonusType_;
};

}  // namespace Game::Core::Bonuses
