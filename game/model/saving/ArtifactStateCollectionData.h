// The artifacts' save slice: crafting choices and every artifact by group.
#pragma once

#include <vector>

#include "engine/data/Record.h"
#include "game/model/saving/ArtifactSetStateCollectionData.h"

namespace Game::Data {

struct ArtifactCraftingStateData {
    int ArtifactType = 0;
    double BonusQuality = 0;
    double ChanceRepairability = 0;
};
ISLE_RECORD(ArtifactCraftingStateData, ArtifactType, BonusQuality, ChanceRepairability);

struct RareOreCraftingData {
    int Id = 0;  // crafting configuration Id
    int OreAmount = 0;
};
ISLE_RECORD(RareOreCraftingData, Id, OreAmount);

struct RareOreCraftingStateCollectionData {
    std::vector<RareOreCraftingData> Content;
};
ISLE_RECORD(RareOreCraftingStateCollectionData, Content);

// The key is spelt so in the save format.
struct ArtifactDurabilityData {
    double CurrenDurability = 0;
};
ISLE_RECORD(ArtifactDurabilityData, CurrenDurability);

struct ArtifactStateData {
    int Id = 0;
    int ArtifactConfigId = 0;
    int ArtifactType = 0;
    int RareType = 0;
    bool IsRepairability = false;
    ArtifactDurabilityData Durability;
    std::vector<int> BonusIds;
};
ISLE_RECORD(ArtifactStateData, Id, ArtifactConfigId, ArtifactType, RareType, IsRepairability, Durability, BonusIds);

struct ArtifactStateGroupData {
    int Id = 0;
    int ArtifactType = 0;
    int ActiveArtifactId = 0;  // 0 when none is equipped
    int BonusPlacesCount = 0;
    std::vector<ArtifactStateData> Content;
};
ISLE_RECORD(ArtifactStateGroupData, Id, ArtifactType, ActiveArtifactId, BonusPlacesCount, Content);

struct ArtifactStateCollectionData {
    ArtifactSetStateCollectionData ArtifactSets;  // written empty here; the store saves the sets
    ArtifactCraftingStateData ArtifactCrafting;
    RareOreCraftingStateCollectionData RareOreCraftingStateCollection;
    std::vector<ArtifactStateGroupData> Content;
};
ISLE_RECORD(ArtifactStateCollectionData, ArtifactSets, ArtifactCrafting, RareOreCraftingStateCollection, Content);

}  // namespace Game::Data
