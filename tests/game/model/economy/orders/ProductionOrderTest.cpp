// Production orders: targets by level, drawing and rebuilding orders, handing
// them in, opening and closing the factories, and the save.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Debug.h"
#include "framework/EventRecorder.h"
#include "game/model/economy/orders/OrderFixture.h"
#include "game/model/economy/orders/ProductionOrderCreator.h"

namespace {

using Game::ProductionOrderCreator;
using IsleTest::OrderTest;

// Checks how a factory's order gets its targets, is drawn or rebuilt, is filled, and is handed in
// for a reward and a harder successor. The first test calls GetTarget directly; the others build
// whole factories through the fixture and read an order with Lines as product, target and units
// delivered. An order moves on only when each line is full and TrySpend succeeds, which pays the
// rewards, raises the level and draws anew. A saved order is matched against the current
// configuration on loading, so its lines may shrink or vanish. The last tests cover prices,
// refused configurations and the shipped data.
TEST(ProductionOrderCreatorTest, TargetsGrowWithTheLevelBetweenItsBounds) {
    struct Case {
        int count, level;
        std::int64_t target;
    };
    // The target is ProductionCount times 1500 x level, with that second factor held between 4500
    // and 75000000. Levels up to 3 thus give 4500, level 4 gives 6000, and nothing grows past
    // level 50000. The last row multiplies the largest 32-bit count by 75000000, which fits only
    // if the whole product is computed in 64 bits.
    const Case cases[] = {
        {1, 1, 4500},
        {1, 2, 4500},
        {1, 3, 4500},
        {1, 4, 6000},
        {3, 4, 18000},
        {1, 0, 4500},
        {1, -5, 4500},
        {1, 50000, 75000000},
        {1, 60000, 75000000},
        {1000, 50000, 75000000000},
        {2147483647, 50000, 161061273525000000},
    };
    for (const auto& c : cases) {
        Game::Core::Products::Data::ProductConfig config;
        config.ProductionCount = c.count;
        EXPECT_EQ(ProductionOrderCreator::GetTarget(config, c.level), c.target)
            << c.count << " at " << c.level;
    }
}

TEST_F(OrderTest, ANewOrderAsksForThreeOrMoreDifferentProductsOfTheFactory) {
    // Five products leave room for orders of three, four or five lines.
    factories = {Factory(1, 2, {5, 4, 3, 2, 1}, {Gems(5), Gems(1)})};
    BuildOrders();
    std::set<std::size_t> sizes;
    // Each pass hands its order in, so the loop also climbs one level a time and checks the
    // targets from level 1 to 200.
    for (int draw = 0; draw < 200; ++draw) {
        auto& order = First().ProductionOrder();
        // Read before TrySpend, which raises it; the lines below belong to this level.
        const int level = order.Level();
        std::set<int> products;
        for (auto [id, target, invested] : Lines(First())) {
            products.insert(id);
            EXPECT_EQ(target, ProductionOrderCreator::GetTarget(economy->Product(id).Config(), level));
            EXPECT_EQ(invested, 0);
        }
        // The set drops repeated Ids, so a product drawn twice would make it smaller than the list
        // of lines.
        EXPECT_EQ(products.size(), Lines(First()).size()) << "no product twice";
        EXPECT_GE(products.size(), 3u);
        EXPECT_LE(products.size(), 5u);
        sizes.insert(products.size());
        ASSERT_EQ(order.Order()->Rewards().size(), 2u);
        Fill(First());
        ASSERT_TRUE(order.TrySpend());
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{3, 4, 5})) << "every size is drawn";
}

TEST_F(OrderTest, ASavedOrderIsRebuiltAtItsLevelFromWhatTheFactoryStillHas) {
    factories = {Factory(1, 2, {1, 2, 3, 4})};
    struct Case {
        const char* name;
        Game::Data::OrderFactoryData saved;
        int level;
        std::vector<std::tuple<int, std::int64_t, std::int64_t>> lines;  // empty: a new draw
    };
    // The fixture's products have a ProductionCount equal to their Id. At level 4 product 3
    // therefore asks for 3 x 6000 = 18000.
    const Case cases[] = {
        {"as saved, in saved order",
         SavedOrder(1, 4, {{3, 100}, {1, 0}, {2, 6000}}),
         4,
         {{3, 18000, 100}, {1, 6000, 0}, {2, 12000, 6000}}},
        {"a product the factory lost is left out",
         SavedOrder(1, 1, {{5, 7}, {2, 8}, {1, 9}}),
         1,
         {{2, 9000, 8}, {1, 4500, 9}}},
        {"a delivery above the new target is cut",
         SavedOrder(1, 2, {{1, 99999}, {2, 0}, {3, 0}}),
         2,
         {{1, 4500, 4500}, {2, 9000, 0}, {3, 13500, 0}}},
        {"nothing left: a new order at the saved level", SavedOrder(1, 7, {{5, 7}}), 7, {}},
        {"no order saved: a new one", SavedOrder(1, 0, {}), 1, {}},
    };
    for (const auto& c : cases) {
        BuildOrders({c.saved});
        EXPECT_EQ(First().ProductionOrder().Level(), c.level) << c.name;
        // A drawn order cannot be compared line by line, so only its rules are checked: size,
        // products, targets and nothing delivered yet.
        if (!c.lines.empty()) {
            EXPECT_EQ(Lines(First()), c.lines) << c.name;
            continue;
        }
        const auto lines = Lines(First());
        EXPECT_GE(lines.size(), 3u) << c.name;
        for (auto [id, target, invested] : lines) {
            // The factory has products 1 to 4, so a 5 here would mean the draw took something from
            // the save.
            EXPECT_LE(id, 4) << c.name;
            EXPECT_EQ(target, ProductionOrderCreator::GetTarget(economy->Product(id).Config(), c.level))
                << c.name;
            EXPECT_EQ(invested, 0) << c.name;
        }
    }
}

TEST_F(OrderTest, HandingInGrantsOnceRaisesTheLevelAndDrawsTheNextOrder) {
    factories = {Factory(1, 2, {1, 2, 3}, {Gems(5), Gems(2)})};
    BuildOrders();
    auto& order = First().ProductionOrder();
    int sent = 0, changed = 0, completed = 0;
    Pelm::ScopedConnection s = order.Sent().Subscribe([&](Game::ProductionOrder&) { ++sent; });
    Pelm::ScopedConnection ch = order.Changed().Subscribe([&](Game::ProductionOrder&) { ++changed; });
    Pelm::ScopedConnection co = order.Completed().Subscribe([&](Game::ProductionOrder&) { ++completed; });

    // This fills product 1's line or part of another one; the order as a whole stays open. The
    // refused hand-in must then change neither gems, level nor the Sent count.
    Requirements(First())[0].Invest(4500);
    EXPECT_FALSE(order.TrySpend()) << "not full";
    EXPECT_EQ(gems.Value(), 0);
    EXPECT_EQ(order.Level(), 1);
    EXPECT_EQ(sent, 0);

    // Completed comes from the delivery that fills the last line, before anything is handed in.
    Fill(First());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(order.IsCompleted());
    // Kept for the comparison below and never read through, because the hand-in replaces the order
    // it points to.
    const Game::Order* before = order.Order();
    EXPECT_TRUE(order.TrySpend());
    EXPECT_EQ(gems.Value(), 7) << "both lines, once";
    EXPECT_EQ(order.Level(), 2);
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_NE(order.Order(), before);
    EXPECT_FALSE(order.IsCompleted());
    for (auto [id, target, invested] : Lines(First())) EXPECT_EQ(invested, 0);
    // A second call right after the first must not pay again. The new order's empty lines are what
    // blocks it, so the gems stay at 5 + 2 = 7.
    EXPECT_FALSE(order.TrySpend()) << "the new order is empty";
    EXPECT_EQ(gems.Value(), 7);
}

TEST_F(OrderTest, WithoutARewardGranterAFullOrderIsKept) {
    Engine::LogCapture log;  // the missing granter is reported
    BuildOrders();
    Fill(First());
    // The static instance is cleared as well as the object destroyed, and one frame is run so that
    // the destruction has taken effect before the check for null.
    Game::Purchasing::RewardAccrual::ResetForTests();
    Engine::Object::Destroy(accrual->gameObject());
    Frames(1);
    ASSERT_EQ(Game::Purchasing::RewardAccrual::Instance(), nullptr);
    auto& order = First().ProductionOrder();
    const auto lines = Lines(First());
    // With nobody to pay the reward the hand-in is refused as a whole. Level and lines stay as
    // they were, so the player does not lose a full order for nothing.
    EXPECT_FALSE(order.TrySpend());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "No reward granter"));
    EXPECT_EQ(order.Level(), 1);
    EXPECT_TRUE(order.IsCompleted());
    EXPECT_EQ(Lines(First()), lines);
}

TEST_F(OrderTest, AnOrderFullWhenRebuiltIsCompletedAtOnce) {
    factories = {Factory(1, 2, {1, 2, 3})};
    // These are exactly the level 1 targets, so no further delivery will come to complete the
    // order. The rebuild has to notice that it is full by itself, or it could never be handed in.
    BuildOrders({SavedOrder(1, 1, {{1, 4500}, {2, 9000}, {3, 13500}})});
    EXPECT_TRUE(First().ProductionOrder().IsCompleted());
    EXPECT_TRUE(First().ProductionOrder().TrySpend());
    EXPECT_EQ(First().ProductionOrder().Level(), 2);
}

TEST_F(OrderTest, AFactoryOpensAndAPrestigeClosesItKeepingItsOrder) {
    BuildOrders({SavedOrder(1, 5, {{1, 10}, {2, 20}, {3, 30}})});
    auto& factory = First();
    EXPECT_FALSE(factory.IsOpen());
    int opened = 0;
    Pelm::ScopedConnection o = factory.Opened().Subscribe([&](Game::OrderFactory& f) {
        // The state changes before the event goes out, so a listener may already rely on IsOpen.
        EXPECT_TRUE(f.IsOpen());
        ++opened;
    });
    factory.Open();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(factory.Managers().ActiveManager().IsActive());
    const auto lines = Lines(factory);
    // The prestige takes away the open state and with it the manager's activity, but not the
    // order: level 5 and the delivered units must still be there.
    orders->SetPrestigeValue();
    EXPECT_FALSE(factory.IsOpen());
    EXPECT_FALSE(factory.Managers().ActiveManager().IsActive());
    EXPECT_EQ(factory.ProductionOrder().Level(), 5);
    EXPECT_EQ(Lines(factory), lines);
    factory.Open();
    // Reopening after a prestige announces itself like the first opening.
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(factory.IsOpen());
}

TEST_F(OrderTest, TheSaveRoundTripsLevelOrderAndStaff) {
    // Given in reverse to show that the collection sorts by Id. From here on, index 1 in the saved
    // data is factory 2.
    factories = {Factory(2, 3, {1, 2, 3, 4}), Factory(1, 2, {2, 3, 4, 5})};
    BuildOrders();
    ASSERT_EQ(orders->Count(), 2u);
    EXPECT_EQ(orders->Pairs()[0].Id, 1) << "in Id order";
    auto& factory = *orders->GetItem(2);
    // Each step moves one value off its default: the order level to 2, one line to 77 units, the
    // second offer to bought, the slot to manager 2, the switch to off and the experience to 250.
    // A field missing from the save would show after the reload.
    Fill(factory);
    ASSERT_TRUE(factory.ProductionOrder().TrySpend());
    Requirements(factory)[0].Invest(77);
    auto& offer = *factory.Managers().GetItem(2);
    offer.Purchase();
    factory.Managers().ActiveManager().Set(offer.Manager());
    factory.Managers().ActiveManager().SetWorking(false);
    offer.Manager().Experience().Add(250);
    // Copied before the reload, which replaces the factories; the references taken above must not
    // be used after it.
    const auto lines = Lines(factory);

    const auto data = orders->GetData();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].Id, 1);
    EXPECT_EQ(data[1].Id, 2);
    EXPECT_EQ(data[1].Order.Level, 2);
    EXPECT_EQ(data[1].Order.Order.InvestmentProducts.Products.size(), lines.size());
    EXPECT_EQ(data[1].Managers.ActiveManager.Id, 2);
    EXPECT_FALSE(data[1].Managers.ActiveManager.IsWorking);
    ASSERT_EQ(data[1].Managers.ManagerOffers.size(), 2u);
    EXPECT_TRUE(data[1].Managers.ManagerOffers[1].IsPurchased);
    EXPECT_EQ(data[1].Managers.ManagerOffers[1].Manager.Id, 2);

    ReloadOrders();
    auto& reloaded = *orders->GetItem(2);
    EXPECT_EQ(reloaded.ProductionOrder().Level(), 2);
    EXPECT_EQ(Lines(reloaded), lines);
    EXPECT_TRUE(reloaded.Managers().GetItem(2)->IsPurchased());
    EXPECT_FALSE(reloaded.Managers().GetItem(1)->IsPurchased());
    EXPECT_EQ(reloaded.Managers().ActiveManager().GetActiveManagerId(), 2) << "the hired manager comes back";
    EXPECT_FALSE(reloaded.Managers().ActiveManager().IsWorking());
    EXPECT_DOUBLE_EQ(reloaded.Managers().GetItem(2)->Manager().Experience().Current().Value(), 250);
    // The untouched factory still has nobody hired, so one factory's staff does not leak into the
    // other.
    EXPECT_EQ(orders->GetItem(1)->Managers().ActiveManager().GetActiveManagerId(), 0);
}

TEST_F(OrderTest, TheFirstGoldOfferCostsItsPriceTimesTheRegionsOpeningPrice) {
    offers = {Offer({.id = 1, .payment = Game::Data::PaymentType::Gems, .price = 300}),
              Offer({.id = 2, .payment = Game::Data::PaymentType::Gold, .price = 20}),
              Offer({.id = 3, .payment = Game::Data::PaymentType::Gold, .price = 40}),
              Offer({.id = 4, .payment = Game::Data::PaymentType::Real, .price = 0})};
    factories = {Factory(1, 2, {1, 2, 3}), Factory(2, 5, {1, 2, 3})};
    BuildOrders();
    struct Case {
        int factory, offer;
        double price;
    };
    // The fixture's region opening prices are 200 for region 2 and 500 for region 5. Offer 2 is
    // the first one in gold and costs 20 x 200 = 4000 in the first factory and 20 x 500 = 10000 in
    // the second. The later gold offer and those in gems or real money keep their plain price.
    const Case cases[] = {
        {1, 1, 300}, {1, 2, 20 * 200.0}, {1, 3, 40}, {1, 4, 0}, {2, 2, 20 * 500.0}, {2, 3, 40},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(orders->GetItem(c.factory)->Managers().GetItem(c.offer)->Price(), c.price)
            << c.factory << "/" << c.offer;
}

TEST_F(OrderTest, BrokenConfigurationsAreNamedBeforeAnythingIsBuilt) {
    struct Case {
        const char* name;
        std::shared_ptr<const FactoryConfig> factory;
        const char* expected;
    };
    // An order needs three products, and only those that the warehouse knows are counted: of 1, 2,
    // 8 and 9 just two remain. The last row has enough products, so the region is the only thing
    // left to complain about.
    const Case cases[] = {
        {"two products", Factory(3, 2, {1, 2}),
         "\"order factory 3\": OrderFactoryConfig.Products: only 2 of its products are in the warehouse"},
        {"products the warehouse lacks", Factory(3, 2, {1, 2, 8, 9}),
         "\"order factory 3\": OrderFactoryConfig.Products: only 2 of its products are in the warehouse"},
        {"an unknown region", Factory(3, 9, {1, 2, 3}),
         "\"order factory 3\": OrderFactoryConfig.UnlockRegionId: the warehouse has no product 9"},
    };
    for (const auto& c : cases) {
        factories = {c.factory};
        try {
            BuildOrders();
            // Reached only when the build did not throw; without this line a configuration wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << c.name << ": built";
        } catch (const Engine::AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

TEST_F(OrderTest, TheShippedOrderFactoriesLoad) {
    BuildShipped();
    orders = std::make_unique<Game::OrderFactoryCollection>(std::vector<Game::Data::OrderFactoryData>{},
                                                            *economy->warehouse);
    ASSERT_GE(orders->Count(), 1u);
    for (Game::OrderFactory& factory : *orders) {
        EXPECT_FALSE(factory.IsOpen());
        EXPECT_GE(Requirements(factory).size(), 3u) << factory.Id();
        EXPECT_FALSE(factory.ProductionOrder().Order()->Rewards().empty()) << factory.Id();
        bool goldOffer = false;
        for (const Game::OrderManagerOffer& offer : factory.Managers()) {
            goldOffer = goldOffer || offer.Config().PaymentData.PaymentType == Game::Data::PaymentType::Gold;
            // The save stores the manager's Id and the reload looks up an offer with it. If the
            // two differed, the hired manager would come back as nobody.
            EXPECT_EQ(offer.Config().Id, offer.Config().ManagerConfig.Id) << "a hired manager is found again";
        }
        EXPECT_TRUE(goldOffer) << factory.Id();
    }
    // Every shipped manager comes back hired after a reload.
    std::vector<int> offerIds;
    // The Ids are copied first because the loop below replaces the collection they are read from.
    for (const auto& pair : orders->GetItem(1)->Managers().Pairs()) offerIds.push_back(pair.Id);
    for (int id : offerIds) {
        auto& managers = orders->GetItem(1)->Managers();
        managers.ActiveManager().Set(managers.GetItem(id)->Manager());
        // The new collection is complete before the assignment releases the old one, so GetData
        // still reads live factories. The managers reference above ends with this line.
        orders = std::make_unique<Game::OrderFactoryCollection>(orders->GetData(), *economy->warehouse);
        EXPECT_EQ(orders->GetItem(1)->Managers().ActiveManager().GetActiveManagerId(), id);
    }
}

}  // namespace
