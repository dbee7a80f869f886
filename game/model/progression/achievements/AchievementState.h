// One achievement's saved progress: the target reached so far and whether its
// reward was taken.
#pragma once

#include "game/model/saving/AchievementStateCollectionData.h"

namespace Game::Core::World::Achievements {

class AchievementState {
public:
    explicit AchievementState(const Game::Data::AchievementStateData& data)
        : id_(data.Id), targetProgress_(data.TargetProgress), isRewardReceived_(data.IsRewardReceived) {}
    AchievementState(const AchievementState&) = delete;
    AchievementState& operator=(const AchievementState&) = delete;

    int Id() const { return id_; }
    double TargetProgress() const { return targetProgress_; }
    bool IsRewardReceived() const { return isRewardReceived_; }

    Game::Data::AchievementStateData GetStateData() const {
        return {id_, targetProgress_, isRewardReceived_};
    }

private:
    int id_;
    double targetProgress_;
    bool isRewardReceived_;
};

}  // namespace Game::Core::World::Achievements
