// An expedition chain over a small economy of four products: configurations
// written in the test, the collection built and rebuilt from its own save.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "config/expeditions/ExpeditionConfig.h"
#include "config/expeditions/ExpeditionManagerOfferConfig.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/saving/ExpeditionCollectionData.h"

namespace IsleTest {

class ExpeditionTest : public EconomyTest {
protected:
    using ExpeditionConfig = Game::Data::Config::ExpeditionConfig;
    using OfferConfig = Game::Core::Expeditions::Data::ExpeditionManagerOfferConfig;

    void SetUp() override {
        EconomyTest::SetUp();
        BuildEconomy({});
    }
    void TearDown() override {
        chain.reset();
        EconomyTest::TearDown();
    }

    // Products 1 to 4 with room for 100,000 units each; stocks and reserves as given.
    void BuildEconomy(std::vector<Game::Data::ProductWarehouseData> stocks) {
        chain.reset();
        EconomyData data;
        data.Warehouse.Products = std::move(stocks);
        Build({Product({.id = 1}), Product({.id = 2}), Product({.id = 3}), Product({.id = 4})}, data,
              WarehouseConfig(100000));
    }

    // products: (product Id, count) pairs, in order.
    static std::shared_ptr<const ExpeditionConfig> Expedition(int id, int time,
                                                              std::vector<std::pair<int, int>> products) {
        auto config = std::make_shared<ExpeditionConfig>();
        config->ExpeditionId = id;
        config->Time = time;
        for (auto [productId, count] : products) config->Products.push_back({productId, count});
        return config;
    }
    // Expeditions first..last, each 10 s under way and asking for 10 of product 1.
    static std::vector<std::shared_ptr<const ExpeditionConfig>> Chain(int first, int last) {
        std::vector<std::shared_ptr<const ExpeditionConfig>> configs;
        for (int id = first; id <= last; ++id) configs.push_back(Expedition(id, 10, {{1, 10}}));
        return configs;
    }
    static std::shared_ptr<const OfferConfig> Offer(int id, int volume, int executionTime,
                                                    bool priorityChange) {
        auto config = std::make_shared<OfferConfig>();
        config->Id = id;
        config->PaymentData = {Game::Data::PaymentType::Gold, "", 1000};
        config->ManagerConfig = {id, "manager", "", volume, executionTime, priorityChange};
        return config;
    }

    Game::ExpeditionCollection& BuildChain(const Game::Data::ExpeditionCollectionData& saved = {}) {
        chain.reset();
        chain = std::make_unique<Game::ExpeditionCollection>(saved, *economy->warehouse, configs, offers);
        return *chain;
    }
    // Drops the chain (as closing the game does), lets the wall clock run, and builds it from its save.
    Game::ExpeditionCollection& ReloadChain(double closedSeconds = 0) {
        const auto saved = chain->GetData();
        chain.reset();
        Advance(closedSeconds);
        return BuildChain(saved);
    }

    Game::Expedition& Current() { return chain->Current(); }
    // Fills every requirement of the current expedition without touching the stock.
    void Fill() {
        auto& group = Current().InvestmentProducts();
        for (std::size_t i = 0; i < group.size(); ++i)
            group[i].Invest(group[i].TargetInvested().Value() - group[i].Invested().Value());
    }
    std::vector<std::int64_t> Invested() {
        std::vector<std::int64_t> counts;
        for (const auto& requirement : Current().InvestmentProducts())
            counts.push_back(requirement->Invested().Value());
        return counts;
    }
    // Lets the wall clock pass and gives the wall-clock timers one tick to notice.
    void Pass(double seconds) {
        Advance(seconds);
        ticker->OnTick();
    }

    std::vector<std::shared_ptr<const ExpeditionConfig>> configs = Chain(2, 6);
    std::vector<std::shared_ptr<const OfferConfig>> offers;
    std::unique_ptr<Game::ExpeditionCollection> chain;
};

}  // namespace IsleTest
