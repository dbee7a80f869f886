// The training missions: one chain taken in the order of the mission ids, and
// the daily group whose first CountPerDay missions make each day's set.
#pragma once

#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "config/missions/MissionConfig.h"
#include "engine/data/Record.h"

namespace Game::Core::World::Missions::Data {

struct Paths {
    static constexpr std::string_view TrainingMissions = "Game/Missions/TrainingMissions/";
    static constexpr std::string_view DailyMissions = "Game/Missions/DailyMissions/";
};

struct MissionChainConfig {
    static constexpr std::string_view Path = "Game/Missions/TrainingMissions/MissionChainConfig";

    int Id = 0;
    std::vector<MissionConfig> Missions;

    // The first mission with that id, or nullptr.
    const MissionConfig* TryGetMissionById(int id) const;

    // The asset at Path, checked against the catalogue's product ids (see Check).
    static std::shared_ptr<const MissionChainConfig> Load();
    // Ids run 1..n in list order; no mission without a goal of its own (Null,
    // PrestigePoints); content ids name a product or region; rewards only of
    // the kinds a plain amount pays.
    static void Check(std::string_view path, const MissionChainConfig& config, const std::set<int>& contentIds);
};
ISLE_RECORD(MissionChainConfig, Id, Missions);

struct DailyMissionGroupConfig {
    static constexpr std::string_view Path = "Game/Missions/DailyMissions/DailyMissionGroupConfig";

    int CountPerDay = 0;
    std::vector<MissionConfig> Missions;  // in the order a day's set takes them

    static std::shared_ptr<const DailyMissionGroupConfig> Load();
    // CountPerDay within 0..the list's length; each id once; only PlayTime,
    // PrestigePoints and Profit; rewards as in the chain.
    static void Check(std::string_view path, const DailyMissionGroupConfig& config);
};
ISLE_RECORD(DailyMissionGroupConfig, CountPerDay, Missions);

}  // namespace Game::Core::World::Missions::Data
