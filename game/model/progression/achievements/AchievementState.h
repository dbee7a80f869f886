// One achievement: completion derived from its goal at every start (a
// received reward counts as completed), and the reward received by hand once.
#pragma once

#include <memory>
#include <string>

#include "config/achievements/AchievementConfig.h"
#include "framework/common/Event.h"
#include "game/model/progression/achievements/AchievementWorld.h"
#include "game/model/progression/achievements/goals/AchievementGoals.h"
#include "game/model/saving/AchievementStateCollectionData.h"

namespace Game::Core::World::Achievements {

class AchievementState {
public:
    AchievementState(const Game::Data::AchievementStateData& stateData,
                     std::shared_ptr<const Data::AchievementConfig> config, const AchievementWorld& world);
    AchievementState(const AchievementState&) = delete;
    AchievementState& operator=(const AchievementState&) = delete;

    // Once, when it completes.
    Pelm::Event<AchievementState&>& Completed() { return completed_; }
    Pelm::Event<>& RewardReceived() { return rewardReceived_; }
    // After every change of the goal's value.
    Pelm::Event<>& ProgressChanged() { return progressChanged_; }

    bool IsCompleted() const { return _isCompleted; }
    bool IsRewardReceived() const { return _isRewardReceived; }
    int Id() const { return config_->Id; }
    const Data::AchievementConfig& Config() const { return *config_; }
    Goals::IGoal& Goal() { return *goal_; }
    const Goals::IGoal& Goal() const { return *goal_; }
    double TargetProgress() const { return goal_->TargetProgress(); }

    // Once, when completed: pays and raises RewardReceived.
    void GetReward();
    Game::Data::AchievementStateData GetStateData() const { return {Id(), goal_->TargetProgress(), _isRewardReceived}; }

private:
    void SetIsCompleted(bool value);
    void SetIsRewardReceived(bool value);

    Pelm::EventSource<AchievementState&> completed_;
    Pelm::EventSource<> rewardReceived_;
    Pelm::EventSource<> progressChanged_;
    bool _isCompleted = false;
    bool _isRewardReceived = false;
    std::shared_ptr<const Data::AchievementConfig> config_;
    const AchievementWorld& world_;
    std::unique_ptr<Goals::IGoal> goal_;
    Pelm::ScopedConnection goalProgressConnection_;
    Pelm::ScopedConnection goalCompletedConnection_;
};

}  // namespace Game::Core::World::Achievements
