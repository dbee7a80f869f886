// Order factories over a small economy of five products (product i makes i
// units a batch and opens for 100 x i gold): configurations written in the
// test, the collection built and rebuilt from its own save, and a reward
// granter that pays into the test's own gems.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "config/orders/OrderFactoryConfig.h"
#include "config/orders/OrderManagerOfferConfig.h"
#include "engine/core/Random.h"
#include "framework/values/currencies/IntCurrency.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/economy/orders/ProductionOrder.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/saving/OrderFactoryCollectionData.h"

namespace IsleTest {

class OrderTest : public EconomyTest {
protected:
    using FactoryConfig = Game::Core::Orders::Data::OrderFactoryConfig;
    using OfferConfig = Game::Core::Orders::Data::OrderManagerOfferConfig;
    using Reward = Game::Purchasing::Data::SingleOfferData;

    void SetUp() override {
        EconomyTest::SetUp();
        Engine::Random::InitState(7);
        accrual = Engine::GameObject::Create("Rewards")->AddComponent<Game::Purchasing::RewardAccrual>();
        Game::Purchasing::RewardTargets targets;
        targets.Gems = &gems;
        accrual->SetTargetsForTests(targets);
        BuildEconomy({});
    }
    void TearDown() override {
        orders.reset();
        EconomyTest::TearDown();
    }

    void BuildEconomy(std::vector<Game::Data::ProductWarehouseData> stocks) {
        orders.reset();
        EconomyData data;
        data.Warehouse.Products = std::move(stocks);
        std::vector<ProductConfigPtr> products;
        for (int id = 1; id <= 5; ++id)
            products.push_back(Product({.id = id, .count = id, .upgrade = 100.0 * id}));
        Build(std::move(products), data, WarehouseConfig(1000000));
    }

    static std::shared_ptr<const FactoryConfig> Factory(int id, int unlockRegion, std::vector<int> products,
                                                        std::vector<Reward> rewards = {Gems(5)}) {
        auto config = std::make_shared<FactoryConfig>();
        config->Id = id;
        config->UnlockRegionId = unlockRegion;
        for (int productId : products) config->Products.push_back({productId});
        config->Rewards = std::move(rewards);
        return config;
    }
    static Reward Gems(double count) {
        Reward reward;
        reward.Type = Game::RewardType::Gems;
        reward.Count = count;
        return reward;
    }
    struct OfferOptions {
        int id = 1;
        Game::Data::PaymentType payment = Game::Data::PaymentType::Gold;
        double price = 20;
        int maximumLevel = 10;
        int baseExperience = 1000;
        int increaseExperience = 2000;
        int baseVolume = 100;
        int increaseVolume = 10;
        int executionTime = 30;
    };
    static std::shared_ptr<const OfferConfig> Offer(const OfferOptions& o) {
        auto config = std::make_shared<OfferConfig>();
        config->Id = o.id;
        config->PaymentData = {o.payment, "", o.price};
        config->ManagerConfig = {o.id,           "order.manager",  "",
                                 o.maximumLevel, o.baseExperience, o.increaseExperience,
                                 o.baseVolume,   o.increaseVolume, o.executionTime};
        return config;
    }

    Game::OrderFactoryCollection& BuildOrders(const std::vector<Game::Data::OrderFactoryData>& saved = {}) {
        orders.reset();
        orders =
            std::make_unique<Game::OrderFactoryCollection>(saved, *economy->warehouse, factories, offers);
        return *orders;
    }
    // Drops the order factories (as closing the game does) and builds them from their save.
    Game::OrderFactoryCollection& ReloadOrders() {
        const auto saved = orders->GetData();
        orders.reset();
        return BuildOrders(saved);
    }

    Game::OrderFactory& First() { return *orders->GetItem(factories.front()->Id); }
    Game::Investable::InvestmentProductGroup& Requirements(Game::OrderFactory& factory) {
        return factory.ProductionOrder().Order()->InvestmentProducts();
    }
    // (product Id, target, invested) of every requirement of the factory's order.
    std::vector<std::tuple<int, std::int64_t, std::int64_t>> Lines(Game::OrderFactory& factory) {
        std::vector<std::tuple<int, std::int64_t, std::int64_t>> lines;
        for (const auto& r : Requirements(factory))
            lines.emplace_back(r->WarehouseProduct().Product().Config().Id, r->TargetInvested().Value(),
                               r->Invested().Value());
        return lines;
    }
    // Fills every requirement of the factory's order without touching the stock.
    void Fill(Game::OrderFactory& factory) {
        auto& group = Requirements(factory);
        for (std::size_t i = 0; i < group.size(); ++i)
            group[i].Invest(group[i].TargetInvested().Value() - group[i].Invested().Value());
    }
    // A saved factory whose order asks for these (product Id, delivered) lines at that level.
    static Game::Data::OrderFactoryData SavedOrder(int id, int level,
                                                   std::vector<std::pair<int, std::int64_t>> lines) {
        Game::Data::OrderFactoryData data;
        data.Id = id;
        data.Order.Level = level;
        for (auto [productId, count] : lines)
            data.Order.Order.InvestmentProducts.Products.push_back({productId, 1, count});
        return data;
    }

    std::vector<std::shared_ptr<const FactoryConfig>> factories = {Factory(1, 2, {1, 2, 3, 4, 5})};
    std::vector<std::shared_ptr<const OfferConfig>> offers = {
        Offer({}),
        Offer({.id = 2, .payment = Game::Data::PaymentType::Gems, .price = 300, .baseVolume = 500})};
    std::unique_ptr<Game::OrderFactoryCollection> orders;
    // Orders pay gems (Gems(n) lines) into this.
    Game::IntCurrency gems{0};
    Game::Purchasing::RewardAccrual* accrual = nullptr;
};

}  // namespace IsleTest
