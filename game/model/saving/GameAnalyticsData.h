// The analytics trackers' save slice: the product and region ids already
// reported, and the last prestige level reported.
#pragma once

#include "engine/data/Record.h"
#include "game/model/saving/IntListHolderRecord.h"

namespace Game::Data {

struct ProductOpenedAnalyticsSavedData {
    ListHolder<int> Items;
};
ISLE_RECORD(ProductOpenedAnalyticsSavedData, Items);

struct IslandAnalyticsSavedData {
    ListHolder<int> Items;
};
ISLE_RECORD(IslandAnalyticsSavedData, Items);

struct PrestigeAnalyticsSavedData {
    int Level = 0;
};
ISLE_RECORD(PrestigeAnalyticsSavedData, Level);

struct GameAnalyticsData {
    ProductOpenedAnalyticsSavedData Products;
    IslandAnalyticsSavedData Island;
    PrestigeAnalyticsSavedData Prestige;
};
ISLE_RECORD(GameAnalyticsData, Products, Island, Prestige);

}  // namespace Game::Data
