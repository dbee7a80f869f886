/*
 * Joins the training chain and the daily set around one MissionWorld and passes Init and saving on
 * to both. Construction restores the saved values; the goals follow in Init.
 */
#include "game/model/progression/missions/MissionStateCollection.h"

namespace Game::Core::World::Missions {

MissionStateCollection::MissionStateCollection(const Game::Data::MissionCollectionStateData& stateData,
                                               MissionWorld world)
    : MissionStateCollection(stateData, std::move(world), Data::MissionChainConfig::Load(),
                             Data::DailyMissionGroupConfig::Load()) {}

// world_ has to be the first member: the chain and the daily set are built with a reference to it
// and keep using it.
MissionStateCollection::MissionStateCollection(const Game::Data::MissionCollectionStateData& stateData,
                                               MissionWorld world,
                                               std::shared_ptr<const Data::MissionChainConfig> chainConfig,
                                               std::shared_ptr<const Data::DailyMissionGroupConfig> dailyConfig)
    : world_(std::move(world)),
      trainingMissions_(std::make_unique<MissionChainState>(stateData.TrainingMissions, std::move(chainConfig), world_)),
      dailyMissions_(std::make_unique<Missions::DailyMissions>(stateData.DailyMissions, std::move(dailyConfig), world_)) {}

// Goals that need a region or product throw std::invalid_argument if it is absent, so the world
// must be complete by now.
void MissionStateCollection::Init() {
    dailyMissions_->Init();
    trainingMissions_->Init();
}

Game::Data::MissionCollectionStateData MissionStateCollection::GetStateData() const {
    return {trainingMissions_->GetStateData(), dailyMissions_->GetStateData()};
}

}  // namespace Game::Core::World::Missions
