/*
 * Steps through the chain with a single MissionState that is refilled for each mission. Its
 * Collected event drives the advance: OnCollected records the id, and SetMission looks up the id
 * after it.
 */
#include "game/model/progression/missions/MissionChainState.h"

namespace Game::Core::World::Missions {

// id_ is declared before config_, so config->Id is read before the pointer is moved away.
MissionChainState::MissionChainState(const Game::Data::MissionChainStateData& stateData,
                                     std::shared_ptr<const Data::MissionChainConfig> config,
                                     const MissionWorld& world)
    : id_(config->Id),
      config_(std::move(config)),
      missionState_(std::make_unique<Missions::MissionState>(stateData.Mission, world)),
      _lastCollectedMissionId(stateData.LastCollectedMissionId) {
    collectedConnection_ = missionState_->Collected().Subscribe([this] { OnCollected(); });
}

void MissionChainState::SetIsCompleted(bool value) {
    if (_isCompleted == value) return;
    _isCompleted = value;
    if (value) completed_.Raise();
}

void MissionChainState::Init() { SetMission(false); }

void MissionChainState::SetNextMission() { SetMission(true); }

void MissionChainState::SetMission(bool isNew) {
    if (const Data::MissionConfig* next = config_->TryGetMissionById(_lastCollectedMissionId + 1)) {
        missionState_->SetConfig(*next, isNew);
        return;
    }
    // _isCompleted is not saved, so Init on a finished chain comes here and raises Completed
    // again.
    missionState_->SetDefault();
    SetIsCompleted(true);
}

void MissionChainState::OnCollected() {
    const int id = missionState_->Id();
    missionCollected_.Raise(id);
    // Must be stored before SetNextMission, which looks up this id plus one; otherwise the same
    // mission would start again.
    _lastCollectedMissionId = id;
    SetNextMission();
}

Game::Data::MissionChainStateData MissionChainState::GetStateData() const {
    return {id_, _lastCollectedMissionId, missionState_->GetStateData()};
}

}  // namespace Game::Core::World::Missions
