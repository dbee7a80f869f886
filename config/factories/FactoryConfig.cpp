/*
 * Loads the one factory asset and checks its merchant offers and production numbers before handing
 * it out. Load gets a non-null record or an exception from LoadRequired, so Check can take it by
 * reference. Check goes through the offers one by one while collecting their Ids, then uses the
 * collected Ids to look for gaps. The first fault found throws, so later ones show up only after
 * it is mended.
 */
#include "config/factories/FactoryConfig.h"

#include <map>
#include <string>

#include "config/common/FolderChecks.h"

namespace Game::Core::Factories::Data {

void FactoryConfig::Check(std::string_view path, const FactoryConfig& config) {
    // Maps each Id to its index in Merchants. The index names the earlier offer when an Id
    // repeats, and the sorted keys serve the gap check after the loop.
    std::map<int, std::size_t> ids;
    for (std::size_t i = 0; i < config.Merchants.size(); ++i) {
        const auto& offer = config.Merchants[i];
        const std::string entry = "FactoryConfig.Merchants[" + std::to_string(i) + "]";
        auto [it, added] = ids.emplace(offer.Id, i);
        if (!added)
            Config::ThrowBrokenAsset(path, entry + ".Id",
                                     "the offer Id " + std::to_string(offer.Id) +
                                         " is also used by Merchants[" + std::to_string(it->second) + "]");
        if (offer.Id != offer.MerchantConfig.Id)
            Config::ThrowBrokenAsset(path, entry + ".Id",
                                     "the offer Id " + std::to_string(offer.Id) +
                                         " differs from its merchant's Id " +
                                         std::to_string(offer.MerchantConfig.Id));
        // The gap check would stop at an Id of 0 too, but would blame a missing Id 1; testing here
        // names the entry itself.
        if (offer.Id < 1)
            Config::ThrowBrokenAsset(path, entry + ".Id", "an Id must be 1 or more, got " + std::to_string(offer.Id));
        Config::CheckNotNegative(path, entry + ".PaymentData.Price", offer.PaymentData.Price);
        const std::string merchant = entry + ".MerchantConfig";
        // Covers the level and experience fields; the checks after it take the numbers CheckStaff
        // does not look at.
        Config::CheckStaff(path, merchant, offer.MerchantConfig);
        Config::CheckNotNegative(path, merchant + ".SalesPerLevel", offer.MerchantConfig.SalesPerLevel);
        Config::CheckNotNegative(path, merchant + ".MultiplierPrice", offer.MerchantConfig.MultiplierPrice);
        Config::CheckNotNegative(path, merchant + ".IncreaseMultiplierPrice",
                                 offer.MerchantConfig.IncreaseMultiplierPrice);
        Config::CheckNotNegative(path, merchant + ".ExecutionTime", offer.MerchantConfig.ExecutionTime);
    }
    // Saves name the offers and the active merchant by Id, and the merchants window finds the row of Id k at k - 1.
    int expected = 1;
    // The map yields the Ids in ascending order whatever the order of Merchants. Ids 1, 2, 4 match
    // until 4 meets an expected 3, so 3 is reported with a range of 1 to 4. Without offers the
    // loop does not run and the check passes.
    for (const auto& entry : ids) {
        if (entry.first != expected)
            Config::ThrowBrokenAsset(path, "FactoryConfig.Merchants.Id",
                                     "no merchant offer has the Id " + std::to_string(expected) +
                                         " (the Ids run from 1 to " + std::to_string(ids.rbegin()->first) +
                                         " without gaps)");
        ++expected;
    }
    Config::CheckNotNegative(path, "FactoryConfig.Production.CoefUpgradePrice", config.Production.CoefUpgradePrice);
}

std::shared_ptr<const FactoryConfig> FactoryConfig::Load() {
    auto config = Config::LoadRequired<FactoryConfig>(Path);
    Check(Path, *config);
    return config;
}

}  // namespace Game::Core::Factories::Data
