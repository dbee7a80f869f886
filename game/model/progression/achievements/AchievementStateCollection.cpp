#include "game/model/progression/achievements/AchievementStateCollection.h"

#include <memory>

namespace Game::Core::World::Achievements {

AchievementStateCollection::AchievementStateCollection(const Game::Data::AchievementStateCollectionData& data)
    : lastOpenAchievement_(data.LastOpenAchievement) {
    for (const auto& entry : data.Content)
        if (!GetItem(entry.Id)) _items.Add(entry.Id, std::make_unique<AchievementState>(entry));
}

Game::Data::AchievementStateCollectionData AchievementStateCollection::GetStateData() const {
    Game::Data::AchievementStateCollectionData data;
    data.LastOpenAchievement = lastOpenAchievement_;
    data.Content.reserve(Count());
    for (const AchievementState& achievement : *this) data.Content.push_back(achievement.GetStateData());
    return data;
}

}  // namespace Game::Core::World::Achievements
