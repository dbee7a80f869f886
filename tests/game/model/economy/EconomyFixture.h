// Products, warehouse and factories composed the way the island composes
// them, over small catalogues written in the test or over the shipped data
// set, with a tick source and fresh shared booster groups for every test.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/factories/FactoryConfig.h"
#include "config/factories/FactoryManagerOfferConfig.h"
#include "config/products/ProductConfig.h"
#include "config/warehouses/WarehouseConfig.h"
#include "framework/time/TimeFixture.h"
#include "framework/values/currencies/DoubleCurrency.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/products/ProductCollection.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/saving/FactoryData.h"
#include "game/model/saving/WarehouseData.h"

namespace IsleTest {

using ProductConfigPtr = std::shared_ptr<const Game::Core::Products::Data::ProductConfig>;

// The save slices of the composed economy, as the island would nest them.
struct EconomyData {
    Game::Data::WarehouseData Warehouse;
    std::vector<Game::Data::FactoryData> Factories;
};

// The model the island builds from these Parts: catalogue, warehouse, a factory per product.
struct Economy {
    Game::DoubleCurrency gold{0};
    std::unique_ptr<Game::ProductCollection> products;
    std::unique_ptr<Game::Warehouse> warehouse;
    std::map<int, std::unique_ptr<Game::Factory>> factories;

    Game::Product& Product(int id) { return *products->GetItem(id); }
    Game::WarehouseProduct& Stock(int id) { return *warehouse->GetItem(id); }
    Game::Factory& Factory(int id) { return *factories.at(id); }
    EconomyData GetData();
};

struct ProductOptions {
    int id = 1;
    int count = 1;         // ProductionCount
    float time = 10;       // ProductionTime
    double sell = 1;       // SellPrice
    double upgrade = 100;  // UpgradePrice
    std::vector<Game::Core::Products::Data::IngredientConfigData> recipe = {};
    std::vector<Game::Core::Products::Data::RequiredResearchConfigData> research = {};
};

class EconomyTest : public TimeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A model rebuilt within a test starts from fresh shared bonus groups, as a new model does.
    static void FreshBonusGroups();

    static ProductConfigPtr Product(const ProductOptions& options);
    // Capacity per unit of ProductionCount, and an upgrade ladder (may be empty).
    static std::shared_ptr<Game::Core::Warehouses::Data::WarehouseConfig> WarehouseConfig(
        int capacity, std::vector<Game::Core::Warehouses::Data::WarehouseUpgradeConfigData> upgrades = {});
    // One merchant offer: Id 1, ExecutionTime 15 s, SalesPerLevel 10, multiplier 1.
    static std::shared_ptr<Game::Core::Factories::Data::FactoryConfig> FactoryConfig();
    // One manager offer: Id 1, bonus 1.1 + 0.05 per level, experience base 100.
    static std::vector<std::shared_ptr<const Game::Core::Factories::Data::FactoryManagerOfferConfig>>
    ManagerOffers();

    // Builds catalogue, warehouse and factories from the configs and the saved slices.
    Economy& Build(
        std::vector<ProductConfigPtr> configs, const EconomyData& data = {},
        std::shared_ptr<const Game::Core::Warehouses::Data::WarehouseConfig> warehouseConfig = nullptr);
    // The same over the shipped data set.
    Economy& BuildShipped(const EconomyData& data = {});
    // Drops the model (as closing the game does) and builds it again from its own save.
    Economy& Reload();

    // One tick of the tick source carrying that many seconds.
    void Tick(double seconds) { ticker->OnTimeTick(static_cast<float>(seconds)); }
    // Ticks of step seconds until the time is used up.
    void Run(double seconds, double step = 0.05);

    // A factory record of a product opened at a level, working, with power at the level.
    static Game::Data::FactoryData Working(int id, int level);

    std::unique_ptr<Economy> economy;
    // Set before Build to change the staff offers; FactoryConfig() and ManagerOffers() otherwise.
    std::shared_ptr<const Game::Core::Factories::Data::FactoryConfig> factoryConfig_;
    std::vector<std::shared_ptr<const Game::Core::Factories::Data::FactoryManagerOfferConfig>> managerOffers_;

private:
    std::vector<ProductConfigPtr> configs_;
    std::shared_ptr<const Game::Core::Warehouses::Data::WarehouseConfig> warehouseConfig_;
};

}  // namespace IsleTest
