// The island's missions: the training chain and the day's daily set. Built
// with the island; Init runs at the end of the model's build, once every
// object a goal watches exists.
#pragma once

#include <memory>

#include "config/missions/MissionChainConfig.h"
#include "game/model/progression/missions/DailyMissions.h"
#include "game/model/progression/missions/MissionChainState.h"
#include "game/model/progression/missions/MissionWorld.h"
#include "game/model/saving/MissionCollectionStateData.h"

namespace Game::Core::World::Missions {

class MissionStateCollection {
public:
    // Loads and checks both configurations.
    MissionStateCollection(const Game::Data::MissionCollectionStateData& stateData, MissionWorld world);
    MissionStateCollection(const Game::Data::MissionCollectionStateData& stateData, MissionWorld world,
                           std::shared_ptr<const Data::MissionChainConfig> chainConfig,
                           std::shared_ptr<const Data::DailyMissionGroupConfig> dailyConfig);
    MissionStateCollection(const MissionStateCollection&) = delete;
    MissionStateCollection& operator=(const MissionStateCollection&) = delete;

    MissionChainState& TrainingMissions() { return *trainingMissions_; }
    Missions::DailyMissions& DailyMissions() { return *dailyMissions_; }

    // The daily missions, then the training chain.
    void Init();
    Game::Data::MissionCollectionStateData GetStateData() const;

private:
    MissionWorld world_;
    std::unique_ptr<MissionChainState> trainingMissions_;
    std::unique_ptr<Missions::DailyMissions> dailyMissions_;
};

}  // namespace Game::Core::World::Missions
