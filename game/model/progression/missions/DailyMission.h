// One mission of the day's set: its goal is built once (its target fixed when
// the set is made) and it pays its reward once.
#pragma once

#include <memory>
#include <string>

#include "config/missions/MissionConfig.h"
#include "framework/common/Event.h"
#include "game/model/progression/missions/MissionWorld.h"
#include "game/model/progression/missions/goals/IMissionGoal.h"
#include "game/model/saving/MissionCollectionStateData.h"

namespace Game::Core::World::Missions {

class DailyMission {
public:
    // isNew: the record is all zero and no goal was built for it before.
    DailyMission(const Game::Data::DailyMissionStateData& stateData, const Data::MissionConfig& config, bool isNew,
                 const MissionWorld& world);
    ~DailyMission();
    DailyMission(const DailyMission&) = delete;
    DailyMission& operator=(const DailyMission&) = delete;

    // (progress clamped to the target, target) after every report of the goal.
    Pelm::Event<double, double>& ProgressChanged() { return progressChanged_; }
    Pelm::Event<>& Collected() { return collected_; }
    Pelm::Event<>& Completed() { return completed_; }

    bool IsInitialized() const { return isInitialized_; }
    bool IsEmpty() const { return isEmpty_; }
    bool IsCollected() const { return _isCollected; }
    bool IsCompleted() const { return _isCompleted; }
    const Data::MissionConfig& Config() const { return config_; }
    double Progress() const { return progress_; }
    double TargetProgress() const { return targetProgress_; }

    // Builds the goal and evaluates it at once.
    void Set();
    // Once, when completed: pays and raises Collected.
    void Collect();
    std::string GetDescription();
    std::string ProgressToString() const;
    Game::Data::DailyMissionStateData GetStateData() const;

private:
    void SetIsCompleted(bool value);
    void SetIsCollected(bool value);
    void OnGoalReport(double progress, double target);

    Pelm::EventSource<double, double> progressChanged_;
    Pelm::EventSource<> collected_;
    Pelm::EventSource<> completed_;
    bool isInitialized_;
    bool isEmpty_ = true;
    bool _isCollected;
    bool _isCompleted;
    const Data::MissionConfig& config_;
    double progress_;
    double targetProgress_;
    const MissionWorld& world_;
    std::unique_ptr<Goals::IMissionGoal> _goal;
    Pelm::ScopedConnection goalConnection_;
};

}  // namespace Game::Core::World::Missions
