/*
 * Holds the current mission and swaps its goal with each SetConfig. Goal reports run through
 * OnGoalReport, which clamps, publishes and completes; Collect pays and raises Collected, and the
 * chain answers that event by setting the next mission inside the same call. A listener to a
 * report can therefore replace the goal that is still reporting, which is why reports are counted
 * and replaced goals are parked.
 */
#include "game/model/progression/missions/MissionState.h"

#include <algorithm>
#include <cmath>

#include "game/model/progression/missions/goals/MissionGoals.h"

namespace Game::Core::World::Missions {

MissionState::MissionState(const Game::Data::MissionStateData& stateData, const MissionWorld& world)
    : _isCollected(stateData.IsCollected),
      _isCompleted(stateData.IsCompleted),
      id_(stateData.Id),
      progress_(stateData.Progress),
      targetProgress_(stateData.TargetProgress),
      world_(world),
      _goal(std::make_unique<Goals::EmptyGoal>()) {
    goalConnection_ = _goal->ProgressChanged().Subscribe([this](double p, double t) { OnGoalReport(p, t); });
}

MissionState::~MissionState() = default;

void MissionState::SetIsCompleted(bool value) {
    if (_isCompleted == value) return;
    _isCompleted = value;
    if (value) completed_.Raise();
}

// During a report the old goal may be further up the call stack, so destroying it would pull the
// object from under its own event. It is parked instead, and the list is emptied by the first
// replacement made while no report runs.
void MissionState::ReplaceGoal(std::unique_ptr<Goals::IMissionGoal> goal) {
    goalConnection_.Disconnect();
    if (reporting_ > 0)
        retiredGoals_.push_back(std::move(_goal));
    else
        retiredGoals_.clear();
    _goal = std::move(goal);
}

void MissionState::SetConfig(const Data::MissionConfig& config, bool isNew) {
    isEmpty_ = false;
    config_ = &config;
    id_ = config.Id;
    // The reset comes before the goal is built, because the goals below start from progress_.
    if (isNew) {
        progress_ = 0;
        targetProgress_ = 0;
        _isCompleted = false;
        _isCollected = false;
    }
    // A saved PlayTime progress loses its fraction of a second.
    const double whole = std::trunc(progress_);
    std::unique_ptr<Goals::IMissionGoal> goal;
    switch (config.MissionType) {
        case Data::MissionType::PlayTime:
            goal = std::make_unique<Goals::PlayTimeGoal>(config, whole, world_);
            break;
        case Data::MissionType::Profit:
            goal = std::make_unique<Goals::ProfitMissionGoal>(config, progress_, targetProgress_, isNew, world_);
            break;
        case Data::MissionType::CraftProduct:
            goal = std::make_unique<Goals::CraftProductMissionGoal>(config, progress_, world_);
            break;
        case Data::MissionType::FactoryLevel:
            goal = std::make_unique<Goals::FactoryLevelMissionGoal>(config, world_);
            break;
        case Data::MissionType::Expedition:
            goal = std::make_unique<Goals::ExpeditionMissionGoal>(config, world_);
            break;
        case Data::MissionType::UnlockProduct:
            goal = std::make_unique<Goals::UnlockProductMissionGoal>(config, world_);
            break;
        default:
            SetDefault();
            return;
    }
    ReplaceGoal(std::move(goal));
    goalConnection_ = _goal->ProgressChanged().Subscribe([this](double p, double t) { OnGoalReport(p, t); });
    // A goal can be met already: a factory at level 12 with a target of 10 is stored as 10 of 10
    // and completes here, before Changed is raised.
    OnGoalReport(_goal->Progress(), _goal->TargetProgress());
    changed_.Raise();
}

void MissionState::OnGoalReport(double progress, double target) {
    ++reporting_;
    // Lowers the count on each way out, the early return and exceptions included. Reports can
    // nest: a Completed listener that collects starts the next mission, whose first report runs
    // inside this one at depth 2.
    struct Done {
        int& depth;
        ~Done() { --depth; }
    } done{reporting_};
    const double clamped = std::min(progress, target);
    progress_ = clamped;
    targetProgress_ = target;
    progressChanged_.Raise(clamped, target);
    if (clamped < target && !_goal->IsCompleted()) return;
    // Disconnect before raising Completed: a listener may set the next mission, which stores its
    // own connection here, and a later Disconnect would cut that one.
    goalConnection_.Disconnect();
    SetIsCompleted(true);
}

void MissionState::SetDefault() {
    ReplaceGoal(std::make_unique<Goals::EmptyGoal>());
    progress_ = 0;
    isEmpty_ = true;
    // Written directly rather than through SetIsCompleted; clearing a mission is announced by
    // Changed alone.
    _isCompleted = false;
    _isCollected = false;
    changed_.Raise();
}

void MissionState::Collect() {
    if (isEmpty_ || !_isCompleted) return;
    world_.Pay(config_->RewardType, config_->RewardCount);
    _isCollected = true;
    progress_ = 0;
    _goal->Clear();
    // Raised last, since the chain sets the next mission within this call: a Clear or a reset of
    // progress_ after it would hit the new mission.
    collected_.Raise();
}

std::string MissionState::GetDescription() { return _goal->GetDescription(); }

std::string MissionState::ProgressToString() const { return _goal->ProgressToString(); }

Game::Data::MissionStateData MissionState::GetStateData() const {
    return {id_, _isCompleted, _isCollected, progress_, targetProgress_};
}

}  // namespace Game::Core::World::Missions
