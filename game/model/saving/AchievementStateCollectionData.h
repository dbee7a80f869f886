// The achievements' save slice: the last one opened and each one's progress
// target and reward flag.
#pragma once

#include <vector>

#include "engine/data/Record.h"

namespace Game::Data {

struct LastOpenAchievementStateData {
    int Id = 0;  // 0 = none
    bool IsShare = false;
};
ISLE_RECORD(LastOpenAchievementStateData, Id, IsShare);

struct AchievementStateData {
    int Id = 0;
    double TargetProgress = 0;
    bool IsRewardReceived = false;
};
ISLE_RECORD(AchievementStateData, Id, TargetProgress, IsRewardReceived);

struct AchievementStateCollectionData {
    LastOpenAchievementStateData LastOpenAchievement;
    std::vector<AchievementStateData> Content;
};
ISLE_RECORD(AchievementStateCollectionData, LastOpenAchievement, Content);

}  // namespace Game::Data
