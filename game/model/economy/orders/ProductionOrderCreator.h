// Draws an order factory's orders: three or more of its products, each with
// a target that grows with the order level, and the factory's rewards.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/products/ProductConfig.h"
#include "config/purchasing/SingleOfferData.h"
#include "game/model/economy/orders/Order.h"
#include "game/model/saving/InvestmentProductData.h"

namespace Game {

class WarehouseProduct;

class ProductionOrderCreator {
public:
    static constexpr std::int64_t VolumePerLevel = 1500;
    static constexpr int MinimumProductCount = 3;
    // The level counts within these bounds: levels 1 to 3 ask the same, growth stops at the upper one.
    static constexpr int MinimumLevel = 3;
    static constexpr int MaximumLevel = 50000;

    // The factory's products present in the warehouse, in configuration order;
    // at least MinimumProductCount of them.
    ProductionOrderCreator(std::vector<WarehouseProduct*> products,
                           std::vector<Purchasing::Data::SingleOfferData> rewards);

    // A new order: the product list is shuffled (the shuffle carries over to
    // the next draw) and its first k products are asked for, k uniform in
    // [MinimumProductCount, number of products].
    std::unique_ptr<Order> GetOrder(int level);
    // The saved order at that level: saved entries whose product the factory
    // still has, with their deliveries; a new order when none is left.
    std::unique_ptr<Order> GetOrder(const std::vector<Data::InvestmentProductData>& saved, int level);
    // ProductionCount x clamp(level, 3, 50000) x 1500.
    static std::int64_t GetTarget(const Core::Products::Data::ProductConfig& config, int level);

private:
    std::vector<WarehouseProduct*> _warehouseProductList;
    std::vector<Purchasing::Data::SingleOfferData> _rewards;
};

}  // namespace Game
