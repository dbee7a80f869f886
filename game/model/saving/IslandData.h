// The island's save slice: one record per member of the island, in this order.
#pragma once

#include <cstdint>

#include "engine/data/Record.h"
#include "game/model/saving/ArtifactStateCollectionData.h"
#include "game/model/saving/ExpeditionCollectionData.h"
#include "game/model/saving/MissionCollectionStateData.h"
#include "game/model/saving/OrderFactoryCollectionData.h"
#include "game/model/saving/RareOreMiningStateData.h"
#include "game/model/saving/RegionCollectionData.h"
#include "game/model/saving/ResearchCollectionData.h"
#include "game/model/saving/RoyalCourtStateData.h"
#include "game/model/saving/TalentStateCollectionData.h"
#include "game/model/saving/WarehouseData.h"

namespace Game::Data {

// MobileSaveLoad::CloudWins ranks two games of different identity by this record: the higher
// AccumulatedLevel wins, and Progress decides only when those are equal. Level takes no part.
struct PrestigeData {
    int Level = 0;
    int AccumulatedLevel = 0;
    std::int64_t Progress = 0;
};
// Field names become the JSON keys of the save, and a key missing from the text reads as zero, so
// a renamed field loses the value stored under its old name.
ISLE_RECORD(PrestigeData, Level, AccumulatedLevel, Progress);

// Held by value inside GameInfoStateData, so copying a record for a queued write copies all of
// this too.
struct IslandData {
    PrestigeData Prestige;
    MissionCollectionStateData Missions;
    WarehouseData Warehouse;
    ResearchCollectionData Research;
    ExpeditionCollectionData Expeditions;
    RegionCollectionData Regions;
    RareOreMiningStateData RareOreMining;
    OrderFactoryCollectionData OrderFactories;
    RoyalCourtStateData RoyalCourt;
    TalentStateCollectionData Talents;
    ArtifactStateCollectionData Artifacts;
};
ISLE_RECORD(IslandData, Prestige, Missions, Warehouse, Research, Expeditions, Regions, RareOreMining, OrderFactories,
            RoyalCourt, Talents, Artifacts);

}  // namespace Game::Data
