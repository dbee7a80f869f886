// The regions' save slice: whether each region is open, and its factory.
#pragma once

#include <vector>

#include "engine/data/Record.h"
#include "game/model/saving/FactoryData.h"

namespace Game::Data {

struct RegionData {
    int Id = 0;  // the product Id
    bool IsOpen = false;
    FactoryData Factory;
};
ISLE_RECORD(RegionData, Id, IsOpen, Factory);

struct RegionCollectionData {
    std::vector<RegionData> Regions;  // region order
};
ISLE_RECORD(RegionCollectionData, Regions);

}  // namespace Game::Data
