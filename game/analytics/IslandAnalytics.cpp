/*
 * Hands the saved ids to the base class, then has it watch each region under the region's own id.
 */
#include "game/analytics/IslandAnalytics.h"

#include "game/model/economy/island/RegionCollection.h"

namespace Game::Analytics {

IslandAnalytics::IslandAnalytics(const Game::Data::IslandAnalyticsSavedData& data, RegionCollection* regions)
    : FirstOpenAnalytics(data.Items, EventPrefix) {
    if (regions == nullptr) return;
    for (IslandRegion& region : *regions) Watch(region.Id(), region);
}

}  // namespace Game::Analytics
