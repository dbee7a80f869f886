/*
 * Composes an economy model for tests out of product configs and saved slices. Build creates the
 * products first, then the warehouse over them, then one factory per product, which is given the
 * warehouse and the shared gold; each step needs the ones before it. Configs and staff offers stay
 * in the fixture, so Reload can take the model's own save through Build again with the same
 * catalogue. A rebuild replaces the whole model, so references into the earlier one end there.
 */
#include "game/model/economy/EconomyFixture.h"

#include "game/model/state/bonuses/BonusContext.h"

namespace IsleTest {

using namespace Game::Core;

// Factories come out in ascending id order, as the map holds them. Gold is not part of the slices,
// which is why Reload carries it over by itself.
EconomyData Economy::GetData() {
    EconomyData data;
    data.Warehouse = warehouse->GetData();
    for (auto& [id, factory] : factories) data.Factories.push_back(factory->GetData());
    return data;
}

void EconomyTest::SetUp() {
    TimeTest::SetUp();
}

void EconomyTest::TearDown() {
    // The model goes first, while everything the base fixture set up still exists.
    economy.reset();
    TimeTest::TearDown();
}

void EconomyTest::FreshBonusGroups() {
    Game::Core::BonusContext::DropStandalone();
}

ProductConfigPtr EconomyTest::Product(const ProductOptions& options) {
    auto config = std::make_shared<Products::Data::ProductConfig>();
    config->Id = options.id;
    config->ProductionCount = options.count;
    config->ProductionTime = options.time;
    config->SellPrice = options.sell;
    config->UpgradePrice = options.upgrade;
    config->FactoryCount = 1;
    config->Recipe = options.recipe;
    config->Research = options.research;
    return config;
}

std::shared_ptr<Warehouses::Data::WarehouseConfig> EconomyTest::WarehouseConfig(
    int capacity, std::vector<Warehouses::Data::WarehouseUpgradeConfigData> upgrades) {
    auto config = std::make_shared<Warehouses::Data::WarehouseConfig>();
    config->Capacity = capacity;
    config->Upgrades = std::move(upgrades);
    return config;
}

std::shared_ptr<Factories::Data::FactoryConfig> EconomyTest::FactoryConfig() {
    auto config = std::make_shared<Factories::Data::FactoryConfig>();
    config->Production.CoefUpgradePrice = 1.1;
    Factories::Data::FactoryMerchantOfferConfig offer;
    offer.Id = 1;
    offer.PaymentData = {Game::Data::PaymentType::Gold, "", 2};
    // Filled by position: the closing 15 is the execution time in seconds, so a change in the
    // order of the config's fields has to be followed here.
    offer.MerchantConfig = {1, "merchant.1", "", 10, 10, 50, 50, 1.0, 0.1, 15};
    config->Merchants.push_back(offer);
    return config;
}

std::vector<std::shared_ptr<const Factories::Data::FactoryManagerOfferConfig>> EconomyTest::ManagerOffers() {
    auto offer = std::make_shared<Factories::Data::FactoryManagerOfferConfig>();
    offer->Id = 1;
    // The price is a multiple of the product's UpgradePrice: 3 x 100 = 300 for a product with the
    // default options.
    offer->PaymentData = {Game::Data::PaymentType::Gold, "", 3};
    offer->ManagerConfig = {1, "manager.1", "", 10, 100, 100, 1.1, 0.05};
    return {offer};
}

Economy& EconomyTest::Build(std::vector<ProductConfigPtr> configs, const EconomyData& data,
                            std::shared_ptr<const Warehouses::Data::WarehouseConfig> warehouseConfig) {
    configs_ = std::move(configs);
    warehouseConfig_ = warehouseConfig ? std::move(warehouseConfig) : WarehouseConfig(1000);
    // Only empty slots are filled, so offers set by a test or loaded by BuildShipped also stay in
    // force for later builds.
    if (!factoryConfig_) factoryConfig_ = FactoryConfig();
    if (managerOffers_.empty()) managerOffers_ = ManagerOffers();
    economy.reset();
    economy = std::make_unique<Economy>();
    economy->products = std::make_unique<Game::ProductCollection>(configs_);
    economy->warehouse =
        std::make_unique<Game::Warehouse>(data.Warehouse, *economy->products, warehouseConfig_);
    for (Game::Product& product : *economy->products) {
        const int id = product.Config().Id;
        // A product without a saved line gets a blank record that carries just its id. If several
        // lines share an id, the last one counts.
        Game::Data::FactoryData saved{};
        for (const auto& line : data.Factories)
            if (line.Id == id) saved = line;
        saved.Id = id;
        economy->factories.emplace(
            id, std::make_unique<Game::Factory>(saved, factoryConfig_, *economy->warehouse, economy->gold,
                                                managerOffers_));
    }
    return *economy;
}

Economy& EconomyTest::BuildShipped(const EconomyData& data) {
    factoryConfig_ = Factories::Data::FactoryConfig::Load();
    managerOffers_ = Factories::Data::FactoryManagerOfferConfig::LoadAll();
    auto configs = Products::Data::ProductConfig::LoadAll();
    // The warehouse config is loaded from the product configs, so this must come before they are
    // moved into Build.
    auto warehouse =
        Warehouses::Data::WarehouseConfig::Load(Warehouses::Data::WarehouseConfig::Path, configs);
    return Build(std::move(configs), data, std::move(warehouse));
}

Economy& EconomyTest::Reload() {
    // The save and the gold are copied out before the model is dropped. The bonus groups are
    // renewed between the old model and the new one, so nothing of the old carries over.
    const EconomyData saved = economy->GetData();
    const double gold = economy->gold.Value();
    economy.reset();
    FreshBonusGroups();
    Economy& rebuilt = Build(configs_, saved, warehouseConfig_);
    rebuilt.gold.Set(gold);
    return rebuilt;
}

void EconomyTest::Run(double seconds, double step) {
    // The small threshold keeps a rounding remainder from adding a tick. Ticks are always whole:
    // Run(0.12) makes three of 0.05, or 0.15 s. The step must be above zero for the loop to end.
    for (double left = seconds; left > 1e-9; left -= step) Tick(step);
}

Game::Data::FactoryData EconomyTest::Working(int id, int level) {
    Game::Data::FactoryData data;
    data.Id = id;
    data.Production.ProductId = id;
    data.Production.Level = level;
    data.Production.IsWorking = true;
    data.Production.ProductionCycle.Power = level;
    return data;
}

}  // namespace IsleTest
