// A small island: catalogue, warehouse and regions over products written in
// the test, and prestige over a configuration written in the test.
#pragma once

#include <memory>
#include <vector>

#include "config/prestige/PrestigeConfig.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/economy/island/IslandRegionOpener.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/saving/GameCurrencyData.h"
#include "game/model/state/GameCurrency.h"

namespace IsleTest {

// Builds a working island without the full Island class, wired in the order currency, products,
// warehouse, regions, prestige. SmallIsland owns the parts and gives short access to them by Id,
// and RegionTest creates it through BuildIsland from configurations and saved records. One island
// exists at a time: another BuildIsland call destroys the previous one, so references taken from
// it must not be used afterwards.
struct SmallIsland {
    // The order of these members matters: the later ones are built over the earlier ones, and
    // destruction runs in reverse, so the prestige and the regions go before the warehouse,
    // products and gold they were given.
    std::unique_ptr<Game::GameCurrency> currency;
    std::unique_ptr<Game::ProductCollection> products;
    std::unique_ptr<Game::Warehouse> warehouse;
    std::unique_ptr<Game::RegionCollection> regions;
    std::unique_ptr<Game::Prestige> prestige;

    // The lookups are dereferenced unchecked, so the Id must belong to a product the island was
    // built with.
    Game::IslandRegion& Region(int id) { return *regions->GetItem(id); }
    Game::Product& Product(int id) { return *products->GetItem(id); }
    Game::WarehouseProduct& Stock(int id) { return *warehouse->GetItem(id); }
    double Gold() { return currency->Gold().Value(); }
};

class RegionTest : public EconomyTest {
protected:
    void TearDown() override {
        // The island has to go before the base fixture takes down what it stands on.
        island.reset();
        EconomyTest::TearDown();
    }

    // Products 1..count, each making 10 units per level in 10 s, opening for 100 gold.
    static std::vector<ProductConfigPtr> Products(int count) {
        std::vector<ProductConfigPtr> configs;
        for (int id = 1; id <= count; ++id) configs.push_back(Product({.id = id, .count = 10, .time = 10}));
        return configs;
    }

    // With the defaults, accumulated level 3 needs 1,000 + 500 x 2 = 2,000 progress, and current
    // level 3 sells at 1 + 0.1 x 2 = 1.2 times the price.
    static std::shared_ptr<const Game::Core::Prestige::Data::PrestigeConfig> PrestigeConfig(
        int progress = 1000, int increase = 500, double multiplier = 0.1) {
        auto config = std::make_shared<Game::Core::Prestige::Data::PrestigeConfig>();
        config->IncreaseMultiplier = multiplier;
        config->ProgressValue = progress;
        config->IncreaseProgressValue = increase;
        return config;
    }

    // With the default arguments no region has a saved record, the prestige record is zeros, which
    // loads as level 1, and the gold is 30, too little for a product costing 100.
    SmallIsland& BuildIsland(
        std::vector<ProductConfigPtr> configs, const std::vector<Game::Data::RegionData>& regions = {},
        Game::Data::PrestigeData prestige = {}, double gold = 30,
        std::shared_ptr<const Game::Core::Prestige::Data::PrestigeConfig> prestigeConfig = nullptr) {
        configs_ = std::move(configs);
        // The old island is destroyed before the bonus groups are renewed, and the new one is
        // built only after that, so no bonus passes from one island to the next.
        island.reset();
        FreshBonusGroups();
        island = std::make_unique<SmallIsland>();
        Game::Data::GameCurrencyData currency;
        currency.Gold = Game::Data::ScientificNotationData(gold);
        island->currency = std::make_unique<Game::GameCurrency>(currency);
        island->products = std::make_unique<Game::ProductCollection>(configs_);
        island->warehouse = std::make_unique<Game::Warehouse>(Game::Data::WarehouseData{}, *island->products,
                                                              WarehouseConfig(100000));
        island->regions = std::make_unique<Game::RegionCollection>(
            regions, *island->warehouse, island->currency->Gold(), FactoryConfig(), ManagerOffers());
        island->prestige = std::make_unique<Game::Prestige>(
            prestige.Level, prestige.AccumulatedLevel, prestige.Progress, *island->warehouse,
            prestigeConfig ? prestigeConfig : PrestigeConfig());
        return *island;
    }

    // A saved open region whose factory works at a level.
    static Game::Data::RegionData OpenRegion(int id, int level) { return {id, true, Working(id, level)}; }

    // Empty until the test calls BuildIsland.
    std::unique_ptr<SmallIsland> island;

private:
    std::vector<ProductConfigPtr> configs_;
};

}  // namespace IsleTest
