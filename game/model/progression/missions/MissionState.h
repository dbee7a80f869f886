// The training chain's current mission: one object for the chain's whole
// life, given each next mission's config in turn. Its goal reports progress;
// the mission clamps it, completes once and pays on collection.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/missions/MissionConfig.h"
#include "framework/common/Event.h"
#include "framework/common/ICompletable.h"
#include "game/model/progression/missions/MissionWorld.h"
#include "game/model/progression/missions/goals/IMissionGoal.h"
#include "game/model/saving/MissionCollectionStateData.h"

namespace Game::Core::World::Missions {

class MissionState : public Pelm::Common::ICompletable {
public:
    // The record's values, silently; no mission is set yet (IsEmpty).
    MissionState(const Game::Data::MissionStateData& stateData, const MissionWorld& world);
    ~MissionState() override;
    MissionState(const MissionState&) = delete;
    MissionState& operator=(const MissionState&) = delete;

    // (progress clamped to the target, target) after every report of the goal.
    Pelm::Event<double, double>& ProgressChanged() { return progressChanged_; }
    Pelm::Event<>& Collected() { return collected_; }
    // Once per mission.
    Pelm::Event<>& Completed() override { return completed_; }
    // Whenever a mission is set or cleared.
    Pelm::Event<>& Changed() { return changed_; }

    bool IsEmpty() const { return isEmpty_; }
    bool IsCollected() const { return _isCollected; }
    bool IsCompleted() const { return _isCompleted; }
    int Id() const { return id_; }
    double Progress() const { return progress_; }
    double TargetProgress() const { return targetProgress_; }
    // nullptr while empty.
    const Data::MissionConfig* Config() const { return config_; }

    // isNew: from zero with a fresh target; else the current values are this
    // mission's saved state. A type without a goal of its own leaves it empty.
    void SetConfig(const Data::MissionConfig& config, bool isNew);
    void SetDefault();
    // Only when completed: pays, marks collected, stops the goal, raises Collected.
    void Collect();
    std::string GetDescription();
    std::string ProgressToString() const;
    Game::Data::MissionStateData GetStateData() const;

private:
    void SetIsCompleted(bool value);
    void ReplaceGoal(std::unique_ptr<Goals::IMissionGoal> goal);
    void OnGoalReport(double progress, double target);

    Pelm::EventSource<double, double> progressChanged_;
    Pelm::EventSource<> collected_;
    Pelm::EventSource<> completed_;
    Pelm::EventSource<> changed_;
    bool isEmpty_ = true;
    bool _isCollected = false;
    bool _isCompleted = false;
    int id_ = 0;
    double progress_ = 0;
    double targetProgress_ = 0;
    const Data::MissionConfig* config_ = nullptr;
    const MissionWorld& world_;
    std::unique_ptr<Goals::IMissionGoal> _goal;
    // Goals replaced while one of them was reporting: kept until no report runs.
    std::vector<std::unique_ptr<Goals::IMissionGoal>> retiredGoals_;
    int reporting_ = 0;
    Pelm::ScopedConnection goalConnection_;
};

}  // namespace Game::Core::World::Missions
