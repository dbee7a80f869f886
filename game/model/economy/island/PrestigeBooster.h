// A prestige level and the sell-price multiplier it gives:
// 1 + increase x (level - 1), always active.
#pragma once

#include "framework/boosters/IncrementalBooster.h"
#include "framework/values/Level.h"
#include "framework/values/increments/DoubleLinearIncrement.h"

namespace Game {

class PrestigeBooster {
public:
    static constexpr int MaximumLevel = 2'147'483'647;

    PrestigeBooster(int level, double baseValue, double increase);
    PrestigeBooster(const PrestigeBooster&) = delete;
    PrestigeBooster& operator=(const PrestigeBooster&) = delete;

    ::Game::Level& Level() { return level_; }
    const ::Game::Level& Level() const { return level_; }
    IncrementalBooster& Booster() { return booster_; }

private:
    ::Game::Level level_;
    Pelm::Common::Increments::DoubleLinearIncrement increment_;
    IncrementalBooster booster_;
};

}  // namespace Game
