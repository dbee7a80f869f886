/*
 * Carries a daily mission from its saved record to its payout. The constructor only copies the
 * record and puts an EmptyGoal in place; Set then builds the real goal for the config's mission
 * type and passes its first values through OnGoalReport, the path that later goal events take too.
 * Reaching the target completes the mission, and Collect pays through the shared MissionWorld.
 * Until Set has run, no goal event can move the progress.
 */
#include "game/model/progression/missions/DailyMission.h"

#include <algorithm>
#include <cmath>

#include "game/model/progression/missions/goals/MissionGoals.h"

namespace Game::Core::World::Missions {

// Keeps references to config and world, so both must outlive the mission.
DailyMission::DailyMission(const Game::Data::DailyMissionStateData& stateData, const Data::MissionConfig& config,
                           bool isNew, const MissionWorld& world)
    : isInitialized_(!isNew && stateData.IsInitialized),
      _isCollected(stateData.IsCollected),
      _isCompleted(stateData.IsCompleted),
      config_(config),
      progress_(stateData.Progress),
      targetProgress_(stateData.TargetProgress),
      world_(world),
      _goal(std::make_unique<Goals::EmptyGoal>()) {}

DailyMission::~DailyMission() = default;

void DailyMission::SetIsCompleted(bool value) {
    if (_isCompleted == value) return;
    _isCompleted = value;
    if (value) completed_.Raise();
}

void DailyMission::SetIsCollected(bool value) {
    if (_isCollected == value) return;
    _isCollected = value;
    if (value) collected_.Raise();
}

void DailyMission::Set() {
    // A record that was not initialized must not bring a completed or collected flag along, or
    // Collect could pay or refuse wrongly.
    if (!isInitialized_) {
        _isCompleted = false;
        _isCollected = false;
    }
    isEmpty_ = false;
    // Read before isInitialized_ turns true below: it tells the goal whether to compute a target
    // or keep the saved one.
    const bool isNew = !isInitialized_;
    switch (config_.MissionType) {
        case Data::MissionType::Profit:
            _goal = std::make_unique<Goals::ProfitMissionGoal>(config_, progress_, targetProgress_, isNew, world_);
            break;
        case Data::MissionType::PrestigePoints:
            _goal = std::make_unique<Goals::PrestigePointsMissionGoal>(config_, progress_, targetProgress_, isNew,
                                                                       world_);
            break;
        case Data::MissionType::PlayTime:
            // Play time resumes in whole seconds: a saved 12.7 continues from 12.
            _goal = std::make_unique<Goals::PlayTimeGoal>(config_, std::trunc(progress_), world_);
            break;
        default:
            // No goal of its own: empty and never completed, so it pays nothing (the
            // group's check keeps such missions out of the data set).
            isEmpty_ = true;
            isInitialized_ = true;
            return;
    }
    isInitialized_ = true;
    goalConnection_ = _goal->ProgressChanged().Subscribe([this](double p, double t) { OnGoalReport(p, t); });
    // A mission restored at its target completes here without waiting for an event. If it was
    // saved as completed, SetIsCompleted sees no change and raises nothing.
    OnGoalReport(_goal->Progress(), _goal->TargetProgress());
}

// With a target of 100, a report of 130 is stored and published as 100, and the mission completes.
void DailyMission::OnGoalReport(double progress, double target) {
    const double clamped = std::min(progress, target);
    progress_ = clamped;
    targetProgress_ = target;
    progressChanged_.Raise(clamped, target);
    if (clamped < target) return;
    // The goal counts on, unheard.
    goalConnection_.Disconnect();
    SetIsCompleted(true);
}

void DailyMission::Collect() {
    if (!_isCompleted || _isCollected) return;
    world_.Pay(config_.RewardType, config_.RewardCount);
    SetIsCollected(true);
}

std::string DailyMission::GetDescription() { return _goal->GetDescription(); }

std::string DailyMission::ProgressToString() const { return _goal->ProgressToString(); }

Game::Data::DailyMissionStateData DailyMission::GetStateData() const {
    return {config_.Id, isInitialized_, _isCompleted, _isCollected, progress_, targetProgress_};
}

}  // namespace Game::Core::World::Missions
