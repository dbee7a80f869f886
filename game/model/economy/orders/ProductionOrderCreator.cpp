/*
 * Builds orders from the factory's warehouse products, either drawn at random or restored from a
 * save. Both routes compute targets with GetTarget and attach the same rewards. Restoring falls
 * back to drawing when no saved product can be matched.
 */
#include "game/model/economy/orders/ProductionOrderCreator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Math.h"
#include "framework/common/Extension.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game {

ProductionOrderCreator::ProductionOrderCreator(std::vector<WarehouseProduct*> products,
                                               std::vector<Purchasing::Data::SingleOfferData> rewards)
    : _warehouseProductList(std::move(products)), _rewards(std::move(rewards)) {
    // GetOrder relies on this minimum: with fewer products its random range would be inverted and
    // the loop could index past the list.
    if (_warehouseProductList.size() < static_cast<std::size_t>(MinimumProductCount))
        throw std::invalid_argument("An order factory needs at least 3 products");
}

std::unique_ptr<Order> ProductionOrderCreator::GetOrder(int level) {
    Pelm::Extension::Shuffle(_warehouseProductList);
    // Shuffling first and taking a prefix gives distinct products without a check for repeats.
    // With 5 products, the count is 3, 4 or 5.
    const int count = Pelm::Extension::GetRandom(
        Engine::Vector2Int{MinimumProductCount, static_cast<int>(_warehouseProductList.size())});
    std::vector<std::unique_ptr<Investable::InvestmentProduct>> requirements;
    for (int i = 0; i < count; ++i) {
        WarehouseProduct& stock = *_warehouseProductList[static_cast<std::size_t>(i)];
        requirements.push_back(std::make_unique<Investable::InvestmentProduct>(
            stock, GetTarget(stock.Product().Config(), level), 0));
    }
    auto group = std::make_unique<Investable::InvestmentProductGroup>();
    group->SetProducts(std::move(requirements));
    // The rewards are passed without a move, because later orders need the list too.
    return std::make_unique<Order>(std::move(group), _rewards);
}

std::unique_ptr<Order> ProductionOrderCreator::GetOrder(const std::vector<Data::InvestmentProductData>& saved,
                                                        int level) {
    std::vector<std::unique_ptr<Investable::InvestmentProduct>> requirements;
    for (const auto& line : saved) {
        const auto it = std::find_if(
            _warehouseProductList.begin(), _warehouseProductList.end(),
            [&](WarehouseProduct* stock) { return stock->Product().Config().Id == line.ProductId; });
        // A product the factory no longer has is skipped, so a restored order can hold fewer than
        // three products.
        if (it == _warehouseProductList.end()) continue;
        // Only the delivered count comes from the save; the target is worked out again from the
        // level, so a changed ProductionCount also affects orders in progress.
        requirements.push_back(std::make_unique<Investable::InvestmentProduct>(
            **it, GetTarget((*it)->Product().Config(), level), line.Count));
    }
    if (requirements.empty()) return GetOrder(level);
    auto group = std::make_unique<Investable::InvestmentProductGroup>();
    group->SetProducts(std::move(requirements));
    return std::make_unique<Order>(std::move(group), _rewards);
}

// For a ProductionCount of 2, level 1 counts as 3 and gives 2 x 3 x 1500 = 9000, while level 10
// gives 30000.
std::int64_t ProductionOrderCreator::GetTarget(const Core::Products::Data::ProductConfig& config, int level) {
    const std::int64_t counted = std::clamp(level, MinimumLevel, MaximumLevel);
    // At most 2^31 x 50000 x 1500, well inside 64 bits.
    return static_cast<std::int64_t>(config.ProductionCount) * counted * VolumePerLevel;
}

}  // namespace Game
