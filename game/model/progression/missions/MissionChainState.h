// The training chain: one mission at a time, in the order of the ids; the
// next one starts when the current one is collected, and the first id the
// config lacks ends the chain for good.
#pragma once

#include <memory>

#include "config/missions/MissionChainConfig.h"
#include "framework/common/Event.h"
#include "game/model/progression/missions/MissionState.h"
#include "game/model/saving/MissionCollectionStateData.h"

namespace Game::Core::World::Missions {

class MissionChainState {
public:
    MissionChainState(const Game::Data::MissionChainStateData& stateData,
                      std::shared_ptr<const Data::MissionChainConfig> config, const MissionWorld& world);
    MissionChainState(const MissionChainState&) = delete;
    MissionChainState& operator=(const MissionChainState&) = delete;

    // Once, when the chain runs out of missions.
    Pelm::Event<>& Completed() { return completed_; }
    // On every collection, before the next mission is set.
    Pelm::Event<int>& MissionCollected() { return missionCollected_; }

    bool IsCompleted() const { return _isCompleted; }
    int Id() const { return id_; }
    const Data::MissionChainConfig& Config() const { return *config_; }
    // The current mission: one object for the chain's whole life.
    Missions::MissionState& MissionState() { return *missionState_; }
    const Missions::MissionState& MissionState() const { return *missionState_; }
    int LastCollectedMissionId() const { return _lastCollectedMissionId; }

    // The mission after the last collected one, as saved.
    void Init();
    // The mission after the last collected one, from zero.
    void SetNextMission();
    Game::Data::MissionChainStateData GetStateData() const;

private:
    void SetMission(bool isNew);
    void SetIsCompleted(bool value);
    void OnCollected();

    Pelm::EventSource<> completed_;
    Pelm::EventSource<int> missionCollected_;
    bool _isCompleted = false;
    int id_;
    std::shared_ptr<const Data::MissionChainConfig> config_;
    std::unique_ptr<Missions::MissionState> missionState_;
    int _lastCollectedMissionId;
    Pelm::ScopedConnection collectedConnection_;
};

}  // namespace Game::Core::World::Missions
