#include "config/inspirations/FlagInspirationConfig.h"

#include <string>

#include "config/common/FolderChecks.h"

namespace Game::Core::Inspirations::Data {

void FlagInspirationConfig::Check(const std::vector<Config::NamedAsset<FlagInspirationConfig>>& assets) {
    Config::CheckUniqueIds(assets, "FlagInspirationConfig.Id",
                           [](const FlagInspirationConfig& c) { return c.Id; });
    // A running inspiration joins its kind's global group: a value outside the kinds has none.
    for (const auto& asset : assets) {
        const int type = static_cast<int>(asset.Asset->BonusType);
        if (type < 0 || type >= Game::BonusTypeCount)
            Config::ThrowBrokenAsset(asset.Path, "FlagInspirationConfig.BonusType",
                                     "no bonus kind has the value " + std::to_string(type));
    }
}

std::vector<std::shared_ptr<const FlagInspirationConfig>> FlagInspirationConfig::LoadAll() {
    const auto assets = Config::LoadFolder<FlagInspirationConfig>(Path);
    Check(assets);
    return Config::SortedById(assets, [](const FlagInspirationConfig& c) { return c.Id; });
}

}  // namespace Game::Core::Inspirations::Data
