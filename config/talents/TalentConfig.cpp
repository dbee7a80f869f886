/*
 * Loads the talent tree and hands it out in an order in which every talent follows the talents it
 * depends on. Check proves that each related Id exists and is lower than the talent's own, and
 * LoadAll then sorts by Id, so the two steps give that order only together.
 */
#include "config/talents/TalentConfig.h"

#include <set>
#include <string>

#include "config/common/FolderChecks.h"

namespace Game::Core::World::Talents::Data {

void TalentConfig::Check(const std::vector<::Game::Config::NamedAsset<TalentConfig>>& assets) {
    ::Game::Config::CheckUniqueIds(assets, "TalentConfig.Id", [](const TalentConfig& c) { return c.Id; });
    // All Ids are gathered before any relation is checked, so a talent may name one that comes
    // later in the folder's order.
    std::set<int> ids;
    for (const auto& asset : assets) ids.insert(asset.Asset->Id);
    for (const auto& asset : assets) {
        const TalentConfig& config = *asset.Asset;
        const int type = static_cast<int>(config.BonusType);
        // The bonus joins its kind's global group: a value outside the kinds has none.
        if (type <= 0 || type >= Game::BonusTypeCount)
            ::Game::Config::ThrowBrokenAsset(asset.Path, "TalentConfig.BonusType",
                                             "no bonus kind has the value " + std::to_string(type));
        if (config.MaximumLevel < 1)
            ::Game::Config::ThrowBrokenAsset(asset.Path, "TalentConfig.MaximumLevel",
                                             "must be at least 1, not " + std::to_string(config.MaximumLevel));
        for (std::size_t i = 0; i < config.RelatedTalentIds.size(); ++i) {
            const int related = config.RelatedTalentIds[i];
            const std::string field = "TalentConfig.RelatedTalentIds[" + std::to_string(i) + "]";
            // A talent's group is built from talents built before it.
            if (!ids.contains(related))
                ::Game::Config::ThrowBrokenAsset(asset.Path, field, "no talent has the Id " + std::to_string(related));
            // Strictly lower also rules out a talent that relates to itself and any circle of
            // relations: talent 5 may list 3, but not 5 or 7.
            if (related >= config.Id)
                ::Game::Config::ThrowBrokenAsset(asset.Path, field,
                                                 "the related talent " + std::to_string(related) +
                                                     " must have an Id below " + std::to_string(config.Id));
        }
    }
}

std::vector<std::shared_ptr<const TalentConfig>> TalentConfig::LoadAll() {
    const auto assets = ::Game::Config::LoadFolder<TalentConfig>(Path);
    Check(assets);
    // The sort must stay: callers that build in list order find the related talents already built.
    return ::Game::Config::SortedById(assets, [](const TalentConfig& c) { return c.Id; });
}

}  // namespace Game::Core::World::Talents::Data
