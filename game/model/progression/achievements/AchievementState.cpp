/*
 * Follows one achievement from open to completed to rewarded. The constructor picks a goal by type
 * and, while the achievement is open, listens to it; the goal's completion leads to
 * SetIsCompleted, and GetReward then pays once. Each state setter raises its event only on a
 * change to true.
 */
#include "game/model/progression/achievements/AchievementState.h"

namespace Game::Core::World::Achievements {

AchievementState::AchievementState(const Game::Data::AchievementStateData& stateData,
                                   std::shared_ptr<const Data::AchievementConfig> config, const AchievementWorld& world)
    : _isCompleted(stateData.IsRewardReceived),
      _isRewardReceived(stateData.IsRewardReceived),
      config_(std::move(config)),
      world_(world) {
    switch (config_->AchievementType) {
        case Data::AchievementType::AccumGold:
            // Of these goals only this one takes the saved progress; the others are built from the
            // configuration and the world.
            goal_ = std::make_unique<Goals::GoldGoal>(*config_, stateData.TargetProgress, world);
            break;
        case Data::AchievementType::PrestigeLevel:
            goal_ = std::make_unique<Goals::PrestigeGoal>(*config_, world);
            break;
        case Data::AchievementType::StartTutorialComplete:
            goal_ = std::make_unique<Goals::StartTutorialGoal>(*config_, world);
            break;
        default:
            // An unhandled type still gets a goal object, so goal_ is not null in the code below.
            goal_ = std::make_unique<Goals::EmptyGoal>();
            break;
    }
    // Received: completed for good, whatever the goal says.
    if (_isCompleted) return;
    goalProgressConnection_ = goal_->ProgressChanged().Subscribe([this] { progressChanged_.Raise(); });
    // Completion is not restored from the record but asked of the goal again. It is set directly,
    // so an achievement already completed on load does not raise completed_.
    _isCompleted = goal_->IsCompleted();
    if (_isCompleted) return;
    goalCompletedConnection_ = goal_->Completed().Subscribe([this] {
        goalProgressConnection_.Disconnect();
        goalCompletedConnection_.Disconnect();
        SetIsCompleted(true);
    });
}

void AchievementState::SetIsCompleted(bool value) {
    if (_isCompleted == value) return;
    _isCompleted = value;
    if (value) completed_.Raise(*this);
}

void AchievementState::SetIsRewardReceived(bool value) {
    if (_isRewardReceived == value) return;
    _isRewardReceived = value;
    if (value) rewardReceived_.Raise();
}

void AchievementState::GetReward() {
    if (!_isCompleted || _isRewardReceived) return;
    // Paying comes before the flag, so if Pay throws, the reward can still be claimed. Once the
    // flag is set, further calls return at the check above.
    world_.Pay(config_->RewardType, config_->RewardCount);
    SetIsRewardReceived(true);
}

}  // namespace Game::Core::World::Achievements
