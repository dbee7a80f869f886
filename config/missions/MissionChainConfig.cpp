/*
 * Loads the training chain and the daily group and checks both before anyone sees them. The two
 * lists hold the same mission type but follow different rules: the chain fixes each Id by its
 * place in the list, while the daily group asks just for distinct Ids. Field and CheckReward serve
 * both checks. Loading the chain also loads the product catalogue, since chain missions may refer
 * to products or regions by Id.
 */
#include "config/missions/MissionChainConfig.h"

#include <string>

#include "config/common/ConfigAssets.h"
#include "config/common/FolderChecks.h"
#include "config/common/PlainAmountReward.h"
#include "config/products/ProductConfig.h"

namespace Game::Core::World::Missions::Data {

namespace {

// Builds the field name shown in an error. The index is the zero-based place in the list, so
// Field(2, "Id") gives "Missions[2].Id", which in the chain is the mission with Id 3.
std::string Field(std::size_t index, const char* name) {
    return "Missions[" + std::to_string(index) + "]." + name;
}

void CheckReward(std::string_view path, std::size_t index, const MissionConfig& mission) {
    Config::CheckPlainAmountReward(path, Field(index, "RewardType"), "a mission", mission.RewardType);
}

}  // namespace

// The result points into Missions, so it is good only while this config lives and its list stays
// unchanged. A chain of 5 missions answers Id 6 with nullptr, which is how a caller stepping from
// n to n + 1 sees the end.
const MissionConfig* MissionChainConfig::TryGetMissionById(int id) const {
    for (const MissionConfig& mission : Missions)
        if (mission.Id == id) return &mission;
    return nullptr;
}

void MissionChainConfig::Check(std::string_view path, const MissionChainConfig& config,
                               const std::set<int>& contentIds) {
    for (std::size_t i = 0; i < config.Missions.size(); ++i) {
        const MissionConfig& mission = config.Missions[i];
        // The chain steps from n to n + 1 and ends at the first id it lacks.
        if (mission.Id != static_cast<int>(i) + 1)
            Config::ThrowBrokenAsset(path, Field(i, "Id"),
                                     "the chain's ids must run 1, 2, 3 ... in order; found " +
                                         std::to_string(mission.Id) + " in place of " + std::to_string(i + 1));
        switch (mission.MissionType) {
            // These goals name no content, so GeneralContentId is not looked at.
            case MissionType::PlayTime:
            case MissionType::Profit:
                break;
            // One set serves both products and regions, because a region's Id is its product's Id.
            case MissionType::CraftProduct:
            case MissionType::FactoryLevel:
            case MissionType::Expedition:
            case MissionType::UnlockProduct:
                if (!contentIds.contains(mission.GeneralContentId))
                    Config::ThrowBrokenAsset(path, Field(i, "GeneralContentId"),
                                             "no product or region has the Id " +
                                                 std::to_string(mission.GeneralContentId));
                break;
            // Besides Null and PrestigePoints this catches numbers in the asset that match no
            // enumerator.
            default:
                // A mission without a goal of its own never completes: the chain would stop on it.
                Config::ThrowBrokenAsset(path, Field(i, "MissionType"),
                                         "a training mission cannot be of type " +
                                             std::to_string(static_cast<int>(mission.MissionType)));
        }
        CheckReward(path, i, mission);
    }
}

std::shared_ptr<const MissionChainConfig> MissionChainConfig::Load() {
    auto config = Config::LoadRequired<MissionChainConfig>(Path);
    // ProductConfig::LoadAll runs its own checks, so a broken product asset also stops the chain
    // from loading.
    Check(Path, *config, Config::ProductIds(Products::Data::ProductConfig::LoadAll()));
    return config;
}

void DailyMissionGroupConfig::Check(std::string_view path, const DailyMissionGroupConfig& config) {
    // Both ends are allowed: with 5 missions listed, 0 and 5 pass while -1 and 6 are rejected. An
    // empty list therefore accepts just 0.
    if (config.CountPerDay < 0 || config.CountPerDay > static_cast<int>(config.Missions.size()))
        Config::ThrowBrokenAsset(path, "CountPerDay",
                                 std::to_string(config.CountPerDay) + " lies outside 0.." +
                                     std::to_string(config.Missions.size()) + ", the missions listed");
    // Gaps and any order are fine here, unlike in the chain: 4, 9, 2 passes, 4, 9, 4 does not.
    std::set<int> ids;
    for (std::size_t i = 0; i < config.Missions.size(); ++i) {
        const MissionConfig& mission = config.Missions[i];
        // A saved day's set finds its missions by id.
        if (!ids.insert(mission.Id).second)
            Config::ThrowBrokenAsset(path, Field(i, "Id"), "the Id " + std::to_string(mission.Id) + " is used twice");
        if (mission.MissionType != MissionType::PlayTime && mission.MissionType != MissionType::PrestigePoints &&
            mission.MissionType != MissionType::Profit)
            Config::ThrowBrokenAsset(path, Field(i, "MissionType"),
                                     "a daily mission is PlayTime, PrestigePoints or Profit, not " +
                                         std::to_string(static_cast<int>(mission.MissionType)));
        CheckReward(path, i, mission);
    }
}

std::shared_ptr<const DailyMissionGroupConfig> DailyMissionGroupConfig::Load() {
    auto config = Config::LoadRequired<DailyMissionGroupConfig>(Path);
    Check(Path, *config);
    return config;
}

}  // namespace Game::Core::World::Missions::Data
