// What the island earned while the game was away.
#pragma once

namespace Game {

struct OfflineReward {
    double Gold = 0;
    double ResearchPoints = 0;
};

}  // namespace Game
