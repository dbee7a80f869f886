// The first opening of each region of the island: "island_region_first_open_{id}",
// once across launches (a region that opens again after a prestige sends nothing).
#pragma once

#include "game/analytics/FirstOpenAnalytics.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/saving/GameAnalyticsData.h"

namespace Game {
class RegionCollection;
}

namespace Game::Analytics {

class IslandAnalytics : public FirstOpenAnalytics<IslandRegion> {
public:
    static inline const std::string EventPrefix = "island_region_first_open_";

    // Without regions (the record read alone) nothing is watched.
    IslandAnalytics(const Game::Data::IslandAnalyticsSavedData& data, RegionCollection* regions);

    Game::Data::IslandAnalyticsSavedData GetData() const { return {OpenedItems()}; }
};

}  // namespace Game::Analytics
