// A factory's production: its level (0 while the product is not open, at most
// 1,000), the price of the next levels, the on/off switch and the cycle.
#pragma once

#include <memory>

#include "config/factories/FactoryConfig.h"
#include "framework/common/Event.h"
#include "framework/values/Level.h"
#include "framework/values/increments/PowerIncrement.h"
#include "game/model/economy/factories/ProductionCycle.h"
#include "game/model/economy/warehouses/RecipeWarehouse.h"
#include "game/model/saving/FactoryData.h"

namespace Game {

class Product;
class WarehouseProduct;

class Production {
public:
    static constexpr int MaximumLevel = 1000;

    Production(const Data::ProductionData& data, ::Game::WarehouseProduct& warehouseProduct,
               std::unique_ptr<::Game::RecipeWarehouse> recipeWarehouse,
               const Core::Factories::Data::FactoryConfig& config);
    Production(const Production&) = delete;
    Production& operator=(const Production&) = delete;

    Pelm::Event<>& Upgraded() { return upgraded_; }
    Pelm::Event<bool>& StateWodrkingChanged() { return stateWorkingChanged_; }

    bool IsWorking() const { return _isWorking; }
    ::Game::Level& Level() { return level_; }
    // The price of the next level at level L: UpgradePrice x CoefUpgradePrice^(L - 1).
    PowerIncrement& UpgradePrice() { return upgradePrice_; }
    ::Game::Product& Product() const;
    ::Game::WarehouseProduct& WarehouseProduct() const { return warehouseProduct_; }
    ::Game::RecipeWarehouse& RecipeWarehouse() const { return *recipeWarehouse_; }
    ::Game::ProductionCycle& ProductionCycle() { return productionCycle_; }

    // The screens call it after taking the price; the level stops at 1,000.
    void Upgrade(int levels);
    void Activate();
    // The player's switch. At level 0 it can only switch off, and leaves the cycle alone.
    void ChangeStateWorking();
    void SetPrestigeValue();
    Data::ProductionData GetData() const;

private:
    void SetIsWorking(bool isWorking);

    Pelm::EventSource<> upgraded_;
    Pelm::EventSource<bool> stateWorkingChanged_;
    bool _isWorking = true;
    ::Game::WarehouseProduct& warehouseProduct_;
    std::unique_ptr<::Game::RecipeWarehouse> recipeWarehouse_;
    ::Game::Level level_;
    PowerIncrement upgradePrice_;
    ::Game::ProductionCycle productionCycle_;
};

}  // namespace Game
