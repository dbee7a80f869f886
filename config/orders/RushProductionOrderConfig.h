// The format of the rush-order asset. The game has no rush orders: nothing
// loads it, the type only keeps the asset readable.
#pragma once

#include <string_view>
#include <vector>

#include "config/purchasing/SingleOfferData.h"
#include "engine/data/Record.h"

namespace Game::Core::Orders::Data {

struct IntRangeData {
    int x = 0;  // lower end
    int y = 0;  // upper end
};
ISLE_RECORD(IntRangeData, x, y);

struct RushProductionOrderConfig {
    static constexpr std::string_view Path = "Data/Configs/RushProductionOrder/RushProductionOrder";

    int MinimumActiveRegions = 0;
    IntRangeData Products;
    IntRangeData PauseTime;
    int ExecutionTime = 0;
    std::vector<Purchasing::Data::SingleOfferData> Rewards;
};
ISLE_RECORD(RushProductionOrderConfig, MinimumActiveRegions, Products, PauseTime, ExecutionTime, Rewards);

}  // namespace Game::Core::Orders::Data
