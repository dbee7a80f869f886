/*
 * Loads the order factories and checks them against the product catalogue the caller hands in. The
 * set is tested first, for repeated Ids and for the presence of FirstId, and then each factory's
 * region and products are looked up. LoadAll sorts after Check has accepted everything.
 */
#include "config/orders/OrderFactoryConfig.h"

#include <string>

#include "config/common/FolderChecks.h"

namespace Game::Core::Orders::Data {

void OrderFactoryConfig::Check(const std::vector<Config::NamedAsset<OrderFactoryConfig>>& assets,
                               const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products,
                               std::string_view folder) {
    Config::CheckUniqueIds(assets, "OrderFactoryConfig.Id", [](const OrderFactoryConfig& c) { return c.Id; });
    // This needs a pass of its own, as the factory may sit anywhere in the set. An empty set
    // leaves the flag false too, and the error names the folder because there is no asset to
    // blame.
    bool hasFirst = false;
    for (const auto& asset : assets) hasFirst = hasFirst || asset.Asset->Id == FirstId;
    if (!hasFirst)
        Config::ThrowBrokenAsset(folder, "OrderFactoryConfig.Id",
                                 "no order factory has the Id " + std::to_string(FirstId) +
                                     " (its region unlocks the orders)");
    // Built once for the whole loop; it also answers for UnlockRegionId, since regions share the
    // products' Ids.
    const auto productIds = Config::ProductIds(products);
    for (const auto& asset : assets) {
        const OrderFactoryConfig& config = *asset.Asset;
        Config::CheckProductId(asset.Path, "OrderFactoryConfig.UnlockRegionId", config.UnlockRegionId, productIds);
        for (std::size_t i = 0; i < config.Products.size(); ++i)
            Config::CheckProductId(asset.Path, "OrderFactoryConfig.Products[" + std::to_string(i) + "].ProductId",
                                   config.Products[i].ProductId, productIds);
        // Three entries pass and two do not. The constant is an int and size() is unsigned, hence
        // the cast.
        if (config.Products.size() < static_cast<std::size_t>(MinimumProductCount))
            Config::ThrowBrokenAsset(asset.Path, "OrderFactoryConfig.Products",
                                     "an order needs at least " + std::to_string(MinimumProductCount) +
                                         " products, got " + std::to_string(config.Products.size()));
    }
}

std::vector<std::shared_ptr<const OrderFactoryConfig>> OrderFactoryConfig::LoadAll(
    const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products) {
    const auto assets = Config::LoadFolder<OrderFactoryConfig>(Path);
    Check(assets, products);
    return Config::SortedById(assets, [](const OrderFactoryConfig& c) { return c.Id; });
}

}  // namespace Game::Core::Orders::Data
