/*
 * Loads a folder of achievements, checks them as a whole and returns them in Id order. The check
 * runs before the sort, and one broken asset stops the load with an error that names it, so
 * callers get either the full list or nothing.
 */
#include "config/achievements/AchievementConfig.h"

#include <string>

#include "config/common/FolderChecks.h"
#include "config/common/PlainAmountReward.h"

namespace Game::Core::World::Achievements::Data {

void AchievementConfig::Check(const std::vector<::Game::Config::NamedAsset<AchievementConfig>>& assets) {
    ::Game::Config::CheckUniqueIds(assets, "AchievementConfig.Id", [](const AchievementConfig& c) { return c.Id; });
    for (const auto& asset : assets) {
        const AchievementConfig& config = *asset.Asset;
        const int type = static_cast<int>(config.AchievementType);
        // This range test relies on the goal types being numbered without gaps: 1 to 3 pass, 0
        // (Null) and 4 are refused. A type added after AccumGold needs the upper bound moved too.
        if (type < static_cast<int>(AchievementType::StartTutorialComplete) ||
            type > static_cast<int>(AchievementType::AccumGold))
            ::Game::Config::ThrowBrokenAsset(asset.Path, "AchievementConfig.AchievementType",
                                             "no goal has the type " + std::to_string(type));
        ::Game::Config::CheckPlainAmountReward(asset.Path, "AchievementConfig.RewardType", "an achievement",
                                               config.RewardType);
    }
}

std::vector<std::shared_ptr<const AchievementConfig>> AchievementConfig::LoadAll() {
    const auto assets = ::Game::Config::LoadFolder<AchievementConfig>(Path);
    Check(assets);
    return ::Game::Config::SortedById(assets, [](const AchievementConfig& c) { return c.Id; });
}

}  // namespace Game::Core::World::Achievements::Data
