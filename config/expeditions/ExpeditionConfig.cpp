/*
 * Loads the expeditions, checks them as a set against the product catalogue and returns them in Id
 * order. LoadAll runs Check while the records still carry their paths, and sorts only a set that
 * passed. Check ends with the faults of the folder as a whole, which no single file can be blamed
 * for.
 */
#include "config/expeditions/ExpeditionConfig.h"

#include <string>

#include "config/common/FolderChecks.h"

namespace Game::Data::Config {

namespace Checks = ::Game::Config;

void ExpeditionConfig::Check(std::string_view folder, const std::vector<Checks::NamedAsset<ExpeditionConfig>>& assets,
                             const std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>>& products) {
    Checks::CheckUniqueIds(assets, "ExpeditionConfig.ExpeditionId",
                           [](const ExpeditionConfig& c) { return c.ExpeditionId; });
    const auto productIds = Checks::ProductIds(products);
    bool hasFirst = false;
    for (const auto& asset : assets) {
        const ExpeditionConfig& config = *asset.Asset;
        // Needed besides the gap check at the end, which skips Ids below FirstId: an Id of 1 would
        // pass there unnoticed.
        if (config.ExpeditionId < FirstId)
            Checks::ThrowBrokenAsset(asset.Path, "ExpeditionConfig.ExpeditionId",
                                     "must be " + std::to_string(FirstId) + " or more (region 1 needs no expedition), got " +
                                         std::to_string(config.ExpeditionId));
        hasFirst = hasFirst || config.ExpeditionId == FirstId;
        Checks::CheckNotNegative(asset.Path, "ExpeditionConfig.Time", config.Time);
        for (std::size_t i = 0; i < config.Products.size(); ++i) {
            const std::string entry = "ExpeditionConfig.Products[" + std::to_string(i) + "]";
            Checks::CheckProductId(asset.Path, entry + ".ProductId", config.Products[i].ProductId, productIds);
            Checks::CheckNotNegative(asset.Path, entry + ".Count", config.Products[i].Count);
        }
    }
    // Also catches an empty folder, which the gap check accepts because it has no Id to step
    // through. Ids 2, 3, 5 pass here and fail below, where 4 is reported as missing.
    if (!hasFirst)
        Checks::ThrowBrokenAsset(folder, "ExpeditionConfig.ExpeditionId",
                                 "no expedition has the Id " + std::to_string(FirstId) + ", the first one of a new game");
    // Each completed expedition makes the next Id current: a gap would end the chain there.
    Checks::CheckIdsWithoutGaps(folder, assets, "ExpeditionConfig.ExpeditionId", "expedition", FirstId,
                                [](const ExpeditionConfig& c) { return c.ExpeditionId; });
}

std::vector<std::shared_ptr<const ExpeditionConfig>> ExpeditionConfig::LoadAll(
    const std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>>& products) {
    const auto assets = Checks::LoadFolder<ExpeditionConfig>(Path);
    Check(Path, assets, products);
    // File-name order need not follow the Ids. As they are now unique and run from 2 without gaps,
    // Id n ends up at index n - 2.
    return Checks::SortedById(assets, [](const ExpeditionConfig& c) { return c.ExpeditionId; });
}

}  // namespace Game::Data::Config
