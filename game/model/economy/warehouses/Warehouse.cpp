/*
 * Builds a stock for each product and ties them to one upgrade and one arrival sum. The order of
 * construction matters: the upgrade comes first because each stock takes its multiplier, then the
 * stocks in product order, and last the upgrade's requirements. Saving and prestige simply visit
 * the finished stocks.
 */
#include "game/model/economy/warehouses/Warehouse.h"

#include <stdexcept>
#include <string>

#include "framework/values/groups/AdditionDoubleMatchGroup.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/products/ProductCollection.h"
#include "game/model/economy/upgrades/WarehouseUpgrade.h"

namespace Game {

using Core::Warehouses::Data::WarehouseConfig;

Warehouse::Warehouse(const Data::WarehouseData& data, ProductCollection& products)
    : Warehouse(data, products, WarehouseConfig::Load(WarehouseConfig::Path, products.Configs())) {}

Warehouse::Warehouse(const Data::WarehouseData& data, ProductCollection& products,
                     std::shared_ptr<const WarehouseConfig> config)
    : _arrival(std::make_unique<Pelm::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup>()),
      config_(std::move(config)) {
    // No stock exists yet at this point, so the upgrade's constructor cannot look one up through
    // the reference it receives.
    upgrade_ = std::make_unique<WarehouseUpgrade>(data.Upgrade, config_, *this);
    // Ingredients must come before the products made from them, because GetRecipeWarehouse finds
    // only stocks that were already added and throws otherwise.
    for (Product& product : products) {
        const int id = product.Config().Id;
        // A product without a saved line keeps these defaults, and if an Id occurs twice the first
        // line wins.
        Data::ProductWarehouseData saved{};
        for (const auto& line : data.Products)
            if (line.ProductId == id) {
                saved = line;
                break;
            }
        auto recipe = GetRecipeWarehouse(product);
        WarehouseProduct& stock = _items.Add(
            id, std::make_unique<WarehouseProduct>(saved, product, std::move(recipe), config_->Capacity));
        // The stock's constructor clamped the reserve against the unscaled capacity. With a
        // capacity of 100 a saved reserve of 80 was cut to 50; if the upgrade lifts the capacity
        // to 200, the limit is 100 and setting the saved value again restores 80.
        stock.Capacity().BoosterGroup().Add(upgrade_->MultiplierCapacity());
        // Clamped again, now against the capacity that includes the upgrade.
        stock.ReserveStock().SetValue(saved.ReserveStock);
        _arrival.Add(stock.Arrival(), false);
    }
    _arrival.Recalculate();
    // A different level means the timer ended while the game was closed. The saved investments
    // then belong to the completed level, so the next one starts with none: saved at 2 and now at
    // 3, the counts for 2 are cleared.
    if (upgrade_->Level().Value() == data.Upgrade.Level) {
        upgrade_->StartFillProducts(data.Upgrade);
    } else {
        Data::WarehouseUpgradeData fresh = data.Upgrade;
        fresh.InvestmentProducts.Products.clear();
        upgrade_->StartFillProducts(fresh);
    }
}

// Defined here because the header only forward-declares WarehouseUpgrade, and unique_ptr needs the
// complete type to delete it.
Warehouse::~Warehouse() = default;

std::unique_ptr<RecipeWarehouse> Warehouse::GetRecipeWarehouse(Product& product) {
    std::vector<std::unique_ptr<IngredientWarehouse>> ingredients;
    for (const auto& ingredient : product.Recipe()) {
        WarehouseProduct* stock = GetItem(ingredient.Product->Config().Id);
        if (!stock)
            throw std::logic_error("Product " + std::to_string(product.Config().Id) + " needs product " +
                                   std::to_string(ingredient.Product->Config().Id) +
                                   ", which has no stock yet");
        ingredients.push_back(
            std::make_unique<IngredientWarehouse>(*stock, *ingredient.Product, ingredient.Count));
    }
    return std::make_unique<RecipeWarehouse>(product, std::move(ingredients));
}

void Warehouse::SetPrestigeValue() {
    for (WarehouseProduct& stock : *this) stock.SetPrestigeValue();
}

Data::WarehouseData Warehouse::GetData() const {
    Data::WarehouseData data;
    data.Upgrade = upgrade_->GetData();
    for (const WarehouseProduct& stock : *this) data.Products.push_back(stock.GetData());
    return data;
}

std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>> CatalogueOf(
    const Warehouse& warehouse) {
    std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>> products;
    // The aliasing constructor over an empty shared_ptr stores just the address, so no copy ever
    // deletes the configuration. The result must not be used after the configurations are gone.
    for (const WarehouseProduct& stock : warehouse)
        products.emplace_back(std::shared_ptr<const Core::Products::Data::ProductConfig>(),
                              &stock.Product().Config());
    return products;
}

}  // namespace Game
