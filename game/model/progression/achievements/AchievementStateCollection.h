// The achievements by Id and the last one opened. For now the achievements
// are those of the save, kept as saved until the achievement feature brings
// their configurations and goals.
#pragma once

#include "game/model/saving/AchievementStateCollectionData.h"
#include "game/model/state/ItemCollection.h"
#include "game/model/progression/achievements/AchievementState.h"

namespace Game::Core::World::Achievements {

class AchievementStateCollection : public ItemCollection<AchievementState> {
public:
    // A second saved entry of the same Id is dropped.
    explicit AchievementStateCollection(const Game::Data::AchievementStateCollectionData& data);

    const Game::Data::LastOpenAchievementStateData& LastOpenAchievement() const {
        return lastOpenAchievement_;
    }

    // No side effects.
    Game::Data::AchievementStateCollectionData GetStateData() const;

private:
    Game::Data::LastOpenAchievementStateData lastOpenAchievement_;
};

}  // namespace Game::Core::World::Achievements
