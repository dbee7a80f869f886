// The analytics trackers' root, built after the island and the store. It
// restores which products and regions were already reported and the last
// prestige level seen, and hands them back at every save. The trackers that
// listen to the model join it with the analytics feature.
#pragma once

#include <vector>

#include "game/model/saving/GameAnalyticsData.h"

namespace Game {
class GameInfo;
}

namespace Game::Analytics {

class GameAnalytics {
public:
    GameAnalytics(const Game::Data::GameAnalyticsData& data, GameInfo& gameInfo);
    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;

    // Product ids already reported, in the order of reporting.
    const std::vector<int>& OpenedProducts() const { return products_.Values; }
    // Region ids already reported, in the order of reporting.
    const std::vector<int>& OpenedRegions() const { return island_.Values; }
    int PrestigeLevel() const { return prestigeLevel_; }

    // No side effects.
    Game::Data::GameAnalyticsData GetData() const;

private:
    ListHolder<int> products_;
    ListHolder<int> island_;
    int prestigeLevel_;
};

}  // namespace Game::Analytics
