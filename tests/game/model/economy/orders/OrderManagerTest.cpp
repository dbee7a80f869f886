// Order managers: their saved level and experience, the delivery round and
// what it delivers, and the switches that start and stop it.
#include <gtest/gtest.h>

#include "framework/EventRecorder.h"
#include "game/model/economy/orders/OrderFixture.h"

namespace {

using Game::Data::OrderFactoryData;

// Runs a factory's order manager through hiring, timed delivery rounds and saving, with time moved
// on by Tick. A typical test stocks the warehouse, hires through BuildWithManager, opens the
// factory and ticks 30 seconds for one round. A round moves free stock into the factory's order
// and adds the units moved to the manager's experience, which in turn can raise the level and the
// volume of later rounds. Slot and Manager start from First() on each call, so they reach the
// current objects even after a test has rebuilt the orders.
class OrderManagerTest : public IsleTest::OrderTest {
protected:
    // Builds the factories with the manager of that offer hired in the first one.
    Game::OrderFactory& BuildWithManager(int offerId, std::vector<OrderFactoryData> saved = {}) {
        BuildOrders(saved);
        auto& offer = *First().Managers().GetItem(offerId);
        offer.Purchase();
        // The slot, not the purchase, decides who delivers: the level test below sets it without
        // buying anything. The factory is handed back unopened, so no round runs until the test
        // calls Open.
        Slot().Set(offer.Manager());
        return First();
    }
    Game::ActiveOrderManager& Slot() { return First().Managers().ActiveManager(); }
    Game::OrderManager& Manager(int offerId) { return First().Managers().GetItem(offerId)->Manager(); }
    std::int64_t Stock(int id) { return economy->Stock(id).InStock().Value(); }
};

TEST_F(OrderManagerTest, ManagersComeBackWithTheirLevelAndExperience) {
    struct Case {
        const char* name;
        Game::Data::OrderManagerData saved;
        int level;
        double experience;
        std::int64_t volume;
    };
    // Volume is 100 at level 1 and grows by 10 a level, so level 4 gives 100 + 3 x 10 = 130.
    // Levels are held between 1 and 10, and a saved 99 therefore carries 190.
    const Case cases[] = {
        {"never saved", {}, 1, 0, 100},
        {"level 0 reads as 1", {1, 0, Game::Data::ScientificNotationData(40)}, 1, 40, 100},
        {"level 4", {1, 4, Game::Data::ScientificNotationData(123)}, 4, 123, 130},
        {"above the maximum", {1, 99, {}}, 10, 0, 190},
    };
    for (const auto& c : cases) {
        OrderFactoryData data;
        data.Id = 1;
        data.Managers.ManagerOffers = {{1, true, c.saved}};
        BuildOrders({data});
        auto& manager = Manager(1);
        EXPECT_EQ(manager.Level().Value(), c.level) << c.name;
        EXPECT_DOUBLE_EQ(manager.Experience().Current().Value(), c.experience) << c.name;
        EXPECT_EQ(manager.Volume().Value(), c.volume) << c.name;
        EXPECT_EQ(manager.Id(), 1);
        // The record holds the corrected level, not the one loaded: a saved 0 goes back out as 1
        // and a saved 99 as 10.
        const auto record = orders->GetData()[0].Managers.ManagerOffers[0];
        EXPECT_EQ(record.Manager.Level, c.level) << c.name;
        EXPECT_DOUBLE_EQ(record.Manager.Experience.ToDouble(), c.experience) << c.name;
    }
}

TEST_F(OrderManagerTest, TheHiredManagerAndTheSwitchComeBack) {
    struct Case {
        const char* name;
        Game::Data::ActiveOrderManagerData saved;
        int manager;
        bool working;
    };
    // Id 0 means nobody is hired, and then a saved "off" is not kept. An Id that matches no offer
    // also ends as 0, but there the saved switch stays off.
    const Case cases[] = {
        {"none, switch saved off: on", {0, false}, 0, true},
        {"manager 2 working", {2, true}, 2, true},
        {"manager 2 switched off", {2, false}, 2, false},
        {"an Id no offer has", {7, false}, 0, false},
    };
    for (const auto& c : cases) {
        OrderFactoryData data;
        data.Id = 1;
        data.Managers.ActiveManager = c.saved;
        BuildOrders({data});
        EXPECT_EQ(Slot().GetActiveManagerId(), c.manager) << c.name;
        EXPECT_EQ(Slot().IsWorking(), c.working) << c.name;
        EXPECT_FALSE(Slot().IsActive()) << c.name << ": a closed factory";
        EXPECT_FALSE(Slot().ExecutionTimer().IsActive()) << c.name;
        // Loading alone starts no round. Opening does, and only with both a hired manager and the
        // switch on.
        First().Open();
        EXPECT_EQ(Slot().ExecutionTimer().IsActive(), c.manager != 0 && c.working) << c.name;
    }
}

TEST_F(OrderManagerTest, ADeliveryFillsInOrderUpToTheVolumeAndEarnsExperience) {
    factories = {Factory(1, 2, {1, 2, 3})};
    // Product 1 lacks 30 units, product 2 lacks 200 (of 9000), product 3 is full.
    BuildEconomy({{1, 1000, 0}, {2, 1000, 0}, {3, 1000, 0}});
    // At level 1 the targets are 4500, 9000 and 13500. The first round's volume of 100 gives
    // product 1 its missing 30 and passes the other 70 to product 2, which goes from 8800 to 8870.
    BuildWithManager(1, {SavedOrder(1, 1, {{1, 4470}, {2, 8800}, {3, 13500}})});
    First().Open();
    Tick(30);
    EXPECT_EQ(Lines(First()), (std::vector<std::tuple<int, std::int64_t, std::int64_t>>{
                                  {1, 4500, 4500}, {2, 9000, 8870}, {3, 13500, 13500}}));
    EXPECT_EQ(Stock(1), 970);
    EXPECT_EQ(Stock(2), 930);
    EXPECT_EQ(Stock(3), 1000);
    EXPECT_DOUBLE_EQ(Manager(1).Experience().Current().Value(), 100);
    EXPECT_TRUE(Slot().ExecutionTimer().IsActive()) << "the next round";
    EXPECT_NEAR(Slot().ExecutionTimer().LeftTime(), 30, 1e-3);
    // The second round puts its whole 100 into product 2, which reaches 8970 of 9000.
    Tick(30);
    EXPECT_DOUBLE_EQ(Manager(1).Experience().Current().Value(), 200);
    EXPECT_FALSE(First().ProductionOrder().IsCompleted()) << "30 units short";
    // Only 30 units still fit, so the round delivers 30 and earns 30, not the full volume: 200 +
    // 30 = 230.
    Tick(30);
    EXPECT_TRUE(First().ProductionOrder().IsCompleted());
    EXPECT_DOUBLE_EQ(Manager(1).Experience().Current().Value(), 230);
    EXPECT_FALSE(Slot().ExecutionTimer().IsActive()) << "a full order waits to be handed in";
    // Handing in draws an empty order, which gives the manager work again without any call on the
    // slot.
    ASSERT_TRUE(First().ProductionOrder().TrySpend());
    EXPECT_TRUE(Slot().ExecutionTimer().IsActive()) << "the new order restarts the rounds";
}

TEST_F(OrderManagerTest, DeliveriesTakeOnlyFreeStock) {
    factories = {Factory(1, 2, {1, 2, 3})};
    struct Case {
        const char* name;
        Game::Data::ProductWarehouseData stock;
        std::int64_t delivered;
    };
    // Only stock above the reserve may leave: 80 in stock with 50 reserved frees 30. With plenty
    // free, the volume of 100 is the limit.
    const Case cases[] = {
        {"all in reserve", {1, 50, 50}, 0},
        {"some above the reserve", {1, 80, 50}, 30},
        {"none", {1, 0, 0}, 0},
        {"plenty", {1, 5000, 0}, 100},
    };
    for (const auto& c : cases) {
        BuildEconomy({c.stock});
        // Products 2 and 3 are saved full, so whatever the round moves must come from product 1.
        BuildWithManager(1, {SavedOrder(1, 1, {{1, 0}, {2, 9000}, {3, 13500}})});
        First().Open();
        Tick(30);
        EXPECT_EQ(std::get<2>(Lines(First())[0]), c.delivered) << c.name;
        EXPECT_EQ(Stock(1), c.stock.InStock - c.delivered) << c.name;
        EXPECT_DOUBLE_EQ(Manager(1).Experience().Current().Value(), static_cast<double>(c.delivered))
            << c.name;
        // A round that found nothing to deliver still starts the next one, since stock may arrive
        // later. Only a full order stops the rounds.
        EXPECT_TRUE(Slot().ExecutionTimer().IsActive()) << c.name;
    }
}

TEST_F(OrderManagerTest, AFullOrderAtTheRoundGetsNothingAndStopsTheRounds) {
    factories = {Factory(1, 2, {1, 2, 3})};
    BuildEconomy({{1, 1000, 0}});
    BuildWithManager(1, {SavedOrder(1, 1, {{1, 0}, {2, 9000}, {3, 13500}})});
    First().Open();
    // The last open line is filled by hand before the round is due. The round must then find no
    // room, take no stock and earn nothing.
    Requirements(First())[0].Invest(4500);
    Tick(30);
    EXPECT_EQ(Stock(1), 1000);
    EXPECT_DOUBLE_EQ(Manager(1).Experience().Current().Value(), 0);
    EXPECT_FALSE(Slot().ExecutionTimer().IsActive());
}

TEST_F(OrderManagerTest, DeliveriesRaiseTheLevelAndWithItTheVolume) {
    factories = {Factory(1, 2, {1, 2, 3})};
    // The first level needs 150 experience, and each level adds 50 to the volume of 100.
    offers = {
        Offer({.baseExperience = 150, .increaseExperience = 300, .baseVolume = 100, .increaseVolume = 50})};
    BuildEconomy({{1, 100000, 0}});
    BuildWithManager(1);
    First().Open();
    // At order level 20 product 1 asks for 1500 x 20 = 30000 units, so the rounds below cannot
    // fill its line and spill over into the next. The rebuild makes new managers, so the slot is
    // set again.
    BuildOrders({SavedOrder(1, 20, {{1, 0}, {2, 0}, {3, 0}})});
    Slot().Set(Manager(1));
    First().Open();
    Tick(30);
    EXPECT_EQ(Manager(1).Level().Value(), 1);
    Tick(30);
    // The second round still delivers 100, because the level rises only once its units have been
    // counted. 200 less the 150 spent on the level leaves 50.
    EXPECT_EQ(Manager(1).Level().Value(), 2) << "200 units reached the first target of 150";
    EXPECT_DOUBLE_EQ(Manager(1).Experience().Current().Value(), 50);
    EXPECT_EQ(Manager(1).Volume().Value(), 150);
    Tick(30);
    // Three rounds make 100 + 100 + 150 = 350, the last one with the raised volume.
    EXPECT_EQ(std::get<2>(Lines(First())[0]), 350);
}

TEST_F(OrderManagerTest, TheSwitchAndTheFactoryStateStartAndStopTheRounds) {
    // This order is drawn, not saved, so its products are not known beforehand. All five are
    // stocked, which lets a round deliver its full 100 whatever was drawn.
    BuildEconomy({{1, 100000, 0}, {2, 100000, 0}, {3, 100000, 0}, {4, 100000, 0}, {5, 100000, 0}});
    BuildWithManager(1);
    EXPECT_FALSE(Slot().ExecutionTimer().IsActive()) << "closed";
    First().Open();
    EXPECT_TRUE(Slot().ExecutionTimer().IsActive());
    Tick(10);
    Slot().SetWorking(false);
    EXPECT_FALSE(Slot().ExecutionTimer().IsActive());
    Tick(60);
    EXPECT_DOUBLE_EQ(Manager(1).Experience().Current().Value(), 0);
    Slot().SetWorking(true);
    // The 10 seconds that ran before the switch went off are dropped; otherwise 20 would be left.
    EXPECT_NEAR(Slot().ExecutionTimer().LeftTime(), 30, 1e-3) << "a full round";
    Tick(10);
    // The prestige closes the factory, which stops the rounds although the switch stays on and the
    // manager stays hired.
    orders->SetPrestigeValue();
    EXPECT_FALSE(Slot().ExecutionTimer().IsActive());
    Tick(60);
    EXPECT_DOUBLE_EQ(Manager(1).Experience().Current().Value(), 0);
    First().Open();
    EXPECT_NEAR(Slot().ExecutionTimer().LeftTime(), 30, 1e-3);
    Tick(30);
    // One complete round in total: the two broken off after 10 seconds earned nothing.
    EXPECT_DOUBLE_EQ(Manager(1).Experience().Current().Value(), 100);
    EXPECT_EQ(Slot().GetActiveManagerId(), 1) << "a prestige keeps the hired manager";
}

TEST_F(OrderManagerTest, HiringAnotherManagerStartsAFullRoundAndIsAnnounced) {
    BuildWithManager(1);
    First().Open();
    Tick(10);
    // The recorder is attached after the first manager was set, so it must hold the second one
    // alone.
    ValueRecorder<Game::OrderManager*> changed(Slot().Changed());
    auto& offer = *First().Managers().GetItem(2);
    CallCounter purchased(offer.Purchased());
    offer.Purchase();
    EXPECT_EQ(purchased.count, 1);
    Slot().Set(offer.Manager());
    EXPECT_EQ(changed.values, std::vector<Game::OrderManager*>{&offer.Manager()});
    // The first manager's 10 seconds do not pass to the new one, who starts with the whole 30.
    EXPECT_NEAR(Slot().ExecutionTimer().LeftTime(), 30, 1e-3);
    EXPECT_EQ(Slot().GetActiveManagerId(), 2);
}

}  // namespace
