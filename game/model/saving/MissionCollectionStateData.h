// The missions' save slice (training chain and daily set), kept by the island.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/Record.h"

namespace Game::Data {

struct MissionStateData {
    int Id = 0;
    bool IsCompleted = false;
    bool IsCollected = false;
    double Progress = 0;
    double TargetProgress = 0;
};
ISLE_RECORD(MissionStateData, Id, IsCompleted, IsCollected, Progress, TargetProgress);

struct MissionChainStateData {
    int Id = 0;  // written, not read back
    int LastCollectedMissionId = 0;
    MissionStateData Mission;
};
ISLE_RECORD(MissionChainStateData, Id, LastCollectedMissionId, Mission);

struct DailyMissionStateData {
    int ConfigId = 0;
    bool IsInitialized = false;
    bool IsCompleted = false;
    bool IsCollected = false;
    double Progress = 0;
    double TargetProgress = 0;
};
ISLE_RECORD(DailyMissionStateData, ConfigId, IsInitialized, IsCompleted, IsCollected, Progress, TargetProgress);

struct DailyMissionsStateData {
    std::int64_t LastUpdateDate = 0;  // file time of the set's local midnight
    std::vector<DailyMissionStateData> Content;
};
ISLE_RECORD(DailyMissionsStateData, LastUpdateDate, Content);

struct MissionCollectionStateData {
    MissionChainStateData TrainingMissions;
    DailyMissionsStateData DailyMissions;
};
ISLE_RECORD(MissionCollectionStateData, TrainingMissions, DailyMissions);

}  // namespace Game::Data
