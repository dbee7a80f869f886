// Catalogue, warehouse and research composed the way the island builds them
// (research right after the warehouse, before anything else listens to the
// products), over small catalogues written in the test or the shipped data set.
#pragma once

#include <memory>
#include <vector>

#include "config/researches/ResearchConfig.h"
#include "framework/values/currencies/DoubleCurrency.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/economy/products/ProductCollection.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/saving/ResearchCollectionData.h"
#include "game/model/saving/WarehouseData.h"

namespace IsleTest {

struct ResearchModel {
    Game::DoubleCurrency gold{0};
    std::unique_ptr<Game::ProductCollection> products;
    std::unique_ptr<Game::Warehouse> warehouse;
    std::unique_ptr<Game::ResearchCollection> research;

    Game::Product& Product(int id) { return *products->GetItem(id); }
    Game::ResearchProduct& Research(int id) { return *research->GetItem(id); }
    Game::ResearchQueue& Queue() { return research->ResearchQueue(); }
    // The product Id of the queue's target, 0 when there is none.
    int TargetId() {
        auto* target = Queue().Target();
        return target ? target->ResearchProduct().Product().Config().Id : 0;
    }
    double Progress(int id) { return Research(id).ResearchProcess().ProgressValue().Current().Value(); }
    ~ResearchModel() {
        // Research first: it takes its bonuses back out of the products.
        research.reset();
        warehouse.reset();
        products.reset();
    }
};

class ResearchTest : public EconomyTest {
protected:
    void TearDown() override {
        model.reset();
        EconomyTest::TearDown();
    }

    // Price 10 x 2^(L-1), speed 1 + 0.5 x (L-1), 10 experience per knowledge
    // level, +0.1 sell price per knowledge level; one upgrade entry (level 1:
    // 5 of product 1, 60 s, +1).
    static std::shared_ptr<Game::Core::Researches::Data::ResearchConfig> Config() {
        auto config = std::make_shared<Game::Core::Researches::Data::ResearchConfig>();
        config->Price = 10;
        config->CoefPrice = 2;
        config->BaseSpeed = 1;
        config->IncreaseSpeed = 0.5;
        config->PrestigeProgressIncrease = 10;
        config->PrestigeBonusIncrease = 0.1;
        config->Upgrades = {{1, 60, 1, {{1, 5}}}};
        return config;
    }
    // Products 1..n with ResearchPoints 100 each and no conditions.
    static std::vector<ProductConfigPtr> Plain(int n) {
        std::vector<ProductConfigPtr> configs;
        for (int id = 1; id <= n; ++id)
            configs.push_back(WithPoints(Product({.id = id, .upgrade = 50}), 100));
        return configs;
    }
    static ProductConfigPtr WithPoints(ProductConfigPtr config, double points) {
        auto copy = std::make_shared<Game::Core::Products::Data::ProductConfig>(*config);
        copy->ResearchPoints = points;
        return copy;
    }

    // Builds catalogue, warehouse and research; before it builds the research,
    // beforeResearch sees the products (to listen to their events).
    template <class BeforeResearch>
    ResearchModel& BuildResearch(
        std::vector<ProductConfigPtr> configs, const Game::Data::ResearchCollectionData& saved,
        BeforeResearch beforeResearch,
        std::shared_ptr<const Game::Core::Researches::Data::ResearchConfig> config = nullptr) {
        configs_ = std::move(configs);
        config_ = config ? std::move(config) : Config();
        model.reset();
        model = std::make_unique<ResearchModel>();
        model->products = std::make_unique<Game::ProductCollection>(configs_);
        model->warehouse = std::make_unique<Game::Warehouse>(Game::Data::WarehouseData{}, *model->products,
                                                             WarehouseConfig(1000));
        beforeResearch(*model);
        model->research =
            std::make_unique<Game::ResearchCollection>(saved, *model->warehouse, config_, model->gold);
        return *model;
    }
    ResearchModel& BuildResearch(
        std::vector<ProductConfigPtr> configs, const Game::Data::ResearchCollectionData& saved = {},
        std::shared_ptr<const Game::Core::Researches::Data::ResearchConfig> config = nullptr) {
        return BuildResearch(
            std::move(configs), saved, [](ResearchModel&) {}, std::move(config));
    }
    // Drops the model and builds it again from its own research record.
    ResearchModel& ReloadResearch() {
        const auto saved = model->research->GetData();
        model.reset();
        FreshBonusGroups();
        return BuildResearch(configs_, saved, config_);
    }

    std::unique_ptr<ResearchModel> model;

private:
    std::vector<ProductConfigPtr> configs_;
    std::shared_ptr<const Game::Core::Researches::Data::ResearchConfig> config_;
};

}  // namespace IsleTest
