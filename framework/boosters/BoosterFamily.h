// The game's booster family as the shared booster templates see it: its own
// interfaces and the classes the templates build on.
#pragma once

#include "framework/boosters/IBooster.h"
#include "framework/boosters/IBoosterGroup.h"

namespace Game {

class Booster;
class BoosterGroupBase;

struct BoosterFamily {
    using IBooster = Game::IBooster;
    using IBoosterGroup = Game::IBoosterGroup;
    using Booster = Game::Booster;
    using BoosterGroupBase = Game::BoosterGroupBase;
};

}  // namespace Game
