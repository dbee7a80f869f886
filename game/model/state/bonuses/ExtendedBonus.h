// A bonus line of a source that the screens describe (a royal-court master's
// line): active from the start, with its configuration for the text.
#pragma once

#include "config/bonuses/BonusConfig.h"
#include "game/model/state/bonuses/Bonus.h"

namespace Game::Core::Bonuses {

class ExtendedBonus : public Bonus {
public:
    ExtendedBonus(const Data::BonusConfig& config, double value);

    const Data::BonusConfig& Config() const { return config_; }

private:
    Data::BonusConfig config_;
};

}  // namespace Game::Core::Bonuses
