/*
 * Both checkers work alike: Init finds the missions, subscribes Check to their events and runs it
 * once for the present state. Check works the marker out afresh from the missions each time, so
 * the order of events does not matter. Destroy drops the subscriptions.
 */
#include "game/ui/missions/MissionMarkers.h"

#include "game/model/economy/island/Island.h"
#include "game/model/progression/missions/DailyMission.h"
#include "game/model/progression/missions/DailyMissions.h"
#include "game/model/progression/missions/MissionChainState.h"
#include "game/model/progression/missions/MissionState.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Windows::TrainingMissions {

void TrainingMissionCompleteChecker::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    _missions = &gameInfo->Island()->Missions().TrainingMissions();
    // The subscriptions sit on this one state object, so the marker relies on the chain reusing it
    // from mission to mission.
    auto& mission = _missions->MissionState();
    completed_ = mission.Completed().Subscribe([this] { Check(); });
    changed_ = mission.Changed().Subscribe([this] { Check(); });
    Check();
}

void TrainingMissionCompleteChecker::Check() {
    if (_missions == nullptr) return;
    if (auto* marker = _marker.get())
        marker->SetActive(!_missions->IsCompleted() && _missions->MissionState().IsCompleted());
}

void TrainingMissionCompleteChecker::Destroy() {
    completed_.Disconnect();
    changed_.Disconnect();
}

}  // namespace Game::UI::Windows::TrainingMissions

namespace Game::UI::Windows::Missions {

void MissionCompletedChecker::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    _missions = &gameInfo->Island()->Missions();
    // Connections are appended below, so without this a repeated Init would run Check twice per
    // event.
    connections_.clear();
    for (auto& mission : _missions->DailyMissions()) {
        connections_.push_back(mission.Completed().Subscribe([this] { Check(); }));
        // Collecting one mission need not turn the marker off: with two completed and one of them
        // collected, the other keeps it on.
        connections_.push_back(mission.Collected().Subscribe([this] { Check(); }));
    }
    Check();
}

void MissionCompletedChecker::Check() {
    if (_missions == nullptr) return;
    bool ready = false;
    for (const auto& mission : _missions->DailyMissions())
        if (mission.IsCompleted() && !mission.IsCollected()) ready = true;
    if (auto* marker = _market.get()) marker->SetActive(ready);
}

void MissionCompletedChecker::Destroy() { connections_.clear(); }

}  // namespace Game::UI::Windows::Missions
