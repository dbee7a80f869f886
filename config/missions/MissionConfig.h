// A mission: what its goal watches, the target and the reward paid on
// collection. The training chain and the daily group hold lists of them.
#pragma once

#include <string>

#include "config/purchasing/RewardType.h"
#include "engine/data/Record.h"

namespace Game::Core::World::Missions::Data {

enum class MissionType : int {
    Null = 0,
    PlayTime = 1,
    PrestigePoints = 2,
    Profit = 3,
    CraftProduct = 4,
    FactoryLevel = 5,
    Expedition = 6,
    UnlockProduct = 7,
};

struct MissionConfig {
    int Id = 0;
    Data::MissionType MissionType = Data::MissionType::Null;
    std::string Description;  // text key of a format
    int GeneralContentId = 0;  // a product (CraftProduct) or a region (FactoryLevel, Expedition, UnlockProduct)
    int SecondaryContentId = 0;  // read by no goal
    // PlayTime: seconds; CraftProduct: units; FactoryLevel: level; Profit and
    // PrestigePoints: the multiplier their target is computed from.
    int TargetProgress = 0;
    Game::RewardType RewardType = Game::RewardType::Null;
    int RewardCount = 0;
};
ISLE_RECORD(MissionConfig, Id, MissionType, Description, GeneralContentId, SecondaryContentId, TargetProgress,
            RewardType, RewardCount);

}  // namespace Game::Core::World::Missions::Data
