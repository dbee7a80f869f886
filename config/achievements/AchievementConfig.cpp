#include "config/achievements/AchievementConfig.h"

#include <string>

#include "config/common/FolderChecks.h"
#include "config/missions/MissionChainConfig.h"

namespace Game::Core::World::Achievements::Data {

void AchievementConfig::Check(const std::vector<::Game::Config::NamedAsset<AchievementConfig>>& assets) {
    ::Game::Config::CheckUniqueIds(assets, "AchievementConfig.Id", [](const AchievementConfig& c) { return c.Id; });
    for (const auto& asset : assets) {
        const AchievementConfig& config = *asset.Asset;
        const int type = static_cast<int>(config.AchievementType);
        if (type < static_cast<int>(AchievementType::StartTutorialComplete) ||
            type > static_cast<int>(AchievementType::AccumGold))
            ::Game::Config::ThrowBrokenAsset(asset.Path, "AchievementConfig.AchievementType",
                                             "no goal has the type " + std::to_string(type));
        if (!Missions::Data::IsPlainAmountReward(config.RewardType))
            ::Game::Config::ThrowBrokenAsset(
                asset.Path, "AchievementConfig.RewardType",
                "an achievement pays only Gold, ResearchPoints, Gems or RoyalCourtManagers, not " +
                    std::to_string(static_cast<int>(config.RewardType)));
    }
}

std::vector<std::shared_ptr<const AchievementConfig>> AchievementConfig::LoadAll() {
    const auto assets = ::Game::Config::LoadFolder<AchievementConfig>(Path);
    Check(assets);
    return ::Game::Config::SortedById(assets, [](const AchievementConfig& c) { return c.Id; });
}

}  // namespace Game::Core::World::Achievements::Data
