// A one-time goal of the whole game with the reward received by hand once it
// is completed. Every asset under Path is one achievement.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/purchasing/RewardType.h"
#include "engine/data/Record.h"

namespace Game::Core::World::Achievements::Data {

enum class AchievementType : int {
    Null = 0,
    StartTutorialComplete = 1,
    PrestigeLevel = 2,
    AccumGold = 3,
};

struct Paths {
    static constexpr std::string_view Achievements = "Game/Achievements/";
};

struct AchievementConfig {
    static constexpr std::string_view Path = Paths::Achievements;

    int Id = 0;
    int GroupId = 0;
    int OrderId = 0;  // read by nothing
    std::string Description;  // text key; a format with {0} = the target for PrestigeLevel and AccumGold
    std::string PostDescription;  // text key of the text prepared for sharing
    Data::AchievementType AchievementType = Data::AchievementType::Null;
    double AchievementTarget = 0;  // prestige level or gold amount
    Game::RewardType RewardType = Game::RewardType::Null;
    int RewardCount = 0;

    // Every asset under Path, checked, in ascending Id.
    static std::vector<std::shared_ptr<const AchievementConfig>> LoadAll();
    // Each Id once; a goal of a known type (one of Null never completes);
    // rewards only of the kinds a plain amount pays.
    static void Check(const std::vector<::Game::Config::NamedAsset<AchievementConfig>>& assets);
};
ISLE_RECORD(AchievementConfig, Id, GroupId, OrderId, Description, PostDescription, AchievementType,
            AchievementTarget, RewardType, RewardCount);

}  // namespace Game::Core::World::Achievements::Data
