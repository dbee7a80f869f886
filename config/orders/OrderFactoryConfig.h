// An order factory: it opens with its region, asks for orders drawn from its
// products and grants the same rewards for every order handed in.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/products/ProductConfig.h"
#include "config/purchasing/SingleOfferData.h"
#include "engine/data/Record.h"

namespace Game::Core::Orders::Data {

struct ProductionOrderProductConfigData {
    int ProductId = 0;
};
ISLE_RECORD(ProductionOrderProductConfigData, ProductId);

struct OrderFactoryConfig {
    static constexpr std::string_view Path = "Data/Configs/ProductionOrders/";
    // An order asks for at least this many different products.
    static constexpr int MinimumProductCount = 3;

    int Id = 0;
    std::string Name;  // text key
    int UnlockRegionId = 0;  // the region (and product) whose opening opens the factory
    std::vector<ProductionOrderProductConfigData> Products;
    std::vector<Purchasing::Data::SingleOfferData> Rewards;

    // Every factory under Path, checked (see Check) and sorted by Id.
    static std::vector<std::shared_ptr<const OrderFactoryConfig>> LoadAll(
        const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products);
    // The factory whose region unlocks the orders button.
    static constexpr int FirstId = 1;

    // Each Id once, FirstId among them; UnlockRegionId and every listed product
    // in the catalogue; at least MinimumProductCount products, or no order can
    // be drawn. `folder` names the set when a factory is missing.
    static void Check(const std::vector<Config::NamedAsset<OrderFactoryConfig>>& assets,
                      const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products,
                      std::string_view folder = Path);
};
ISLE_RECORD(OrderFactoryConfig, Id, Name, UnlockRegionId, Products, Rewards);

}  // namespace Game::Core::Orders::Data
