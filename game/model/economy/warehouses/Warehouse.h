// The island's one warehouse: a stock for every product, by product Id in
// ascending order, the sum of what arrives per minute, and the timed capacity
// upgrade whose multiplier scales every stock's capacity.
#pragma once

#include <memory>
#include <vector>

#include "config/warehouses/WarehouseConfig.h"
#include "framework/values/groups/DoubleValueGroup.h"
#include "game/model/economy/warehouses/RecipeWarehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/saving/WarehouseData.h"
#include "game/model/state/ItemCollection.h"

namespace Game {

class Product;
class ProductCollection;
class WarehouseUpgrade;

class Warehouse : public ItemCollection<WarehouseProduct> {
public:
    // Loads and checks the configuration at WarehouseConfig::Path.
    Warehouse(const Data::WarehouseData& data, ProductCollection& products);
    Warehouse(const Data::WarehouseData& data, ProductCollection& products,
              std::shared_ptr<const Core::Warehouses::Data::WarehouseConfig> config);
    ~Warehouse() override;

    // Units per minute arriving over all products.
    Pelm::Common::Values::IValue<double>& Arrival() { return _arrival; }
    WarehouseUpgrade& Upgrade() { return *upgrade_; }
    const Core::Warehouses::Data::WarehouseConfig& Config() const { return *config_; }

    // A new view of the product's recipe over the stocks of its ingredients.
    std::unique_ptr<RecipeWarehouse> GetRecipeWarehouse(Product& product);
    // Every stock empties; reserves, capacities and the upgrade stay.
    void SetPrestigeValue();
    Data::WarehouseData GetData() const;

private:
    Pelm::Common::Values::Groups::DoubleValueGroup _arrival;
    std::shared_ptr<const Core::Warehouses::Data::WarehouseConfig> config_;
    std::unique_ptr<WarehouseUpgrade> upgrade_;
};

// The product configurations of the warehouse's stock, for the checks of assets
// that name products. The warehouse keeps them alive; the pointers own nothing.
std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>> CatalogueOf(
    const Warehouse& warehouse);

}  // namespace Game
