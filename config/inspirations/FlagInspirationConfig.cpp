/*
 * Loads the inspirations and refuses the set if an Id, a bonus type or a number is out of range.
 * LoadAll passes the folder's assets through Check first and then returns them sorted by Id. Check
 * needs the whole set at once, because repeated and missing Ids show up only when the assets are
 * compared.
 */
#include "config/inspirations/FlagInspirationConfig.h"

#include <string>

#include "config/common/FolderChecks.h"

namespace Game::Core::Inspirations::Data {

void FlagInspirationConfig::Check(const std::vector<Config::NamedAsset<FlagInspirationConfig>>& assets) {
    Config::CheckUniqueIds(assets, "FlagInspirationConfig.Id",
                           [](const FlagInspirationConfig& c) { return c.Id; });
    // A running inspiration joins its kind's global group: a value outside the kinds has none.
    for (const auto& asset : assets) {
        const FlagInspirationConfig& config = *asset.Asset;
        if (config.Id < 1)
            Config::ThrowBrokenAsset(asset.Path, "FlagInspirationConfig.Id",
                                     "an Id must be 1 or more, got " + std::to_string(config.Id));
        // The enum can carry an integer from the asset that matches no enumerator, so the range is
        // tested on the plain int. The lowest value accepted is 0 and the highest is
        // BonusTypeCount - 1; BonusTypeCount itself is rejected.
        const int type = static_cast<int>(config.BonusType);
        if (type < 0 || type >= Game::BonusTypeCount)
            Config::ThrowBrokenAsset(asset.Path, "FlagInspirationConfig.BonusType",
                                     "no bonus kind has the value " + std::to_string(type));
        Config::CheckNotNegative(asset.Path, "FlagInspirationConfig.Value", config.Value);
        Config::CheckNotNegative(asset.Path, "FlagInspirationConfig.Duration", config.Duration);
        Config::CheckNotNegative(asset.Path, "FlagInspirationConfig.Price", config.Price);
    }
    // Rewards and saves name inspirations by Id.
    Config::CheckIdsWithoutGaps(Path, assets, "FlagInspirationConfig.Id", "inspiration", 1,
                                [](const FlagInspirationConfig& c) { return c.Id; });
}

std::vector<std::shared_ptr<const FlagInspirationConfig>> FlagInspirationConfig::LoadAll() {
    const auto assets = Config::LoadFolder<FlagInspirationConfig>(Path);
    Check(assets);
    return Config::SortedById(assets, [](const FlagInspirationConfig& c) { return c.Id; });
}

}  // namespace Game::Core::Inspirations::Data
