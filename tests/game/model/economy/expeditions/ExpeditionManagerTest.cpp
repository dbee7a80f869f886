// Expedition managers: the offers and their saved managers, the slot and its
// work timer, investing on work ticks and, in priority mode, on arrivals.
#include <gtest/gtest.h>

#include "framework/EventRecorder.h"
#include "game/model/economy/expeditions/ExpeditionFixture.h"

namespace {

using Game::Data::ExpeditionCollectionData;
using Game::Data::ExpeditionManagerOfferData;

// Checks how a manager moves warehouse stock into the current expedition and sends it once it is
// full. In standard priority the slot's work timer drives this, up to the manager's volume per
// tick; in priority mode each arrival of stock does. A test sets configs and stocks first and then
// calls BuildWithManager, because BuildEconomy drops the chain and the chain takes its
// configurations when it is built. Tick moves the work timer, while Pass moves the wall clock that
// the expedition itself runs on.
class ExpeditionManagerTest : public IsleTest::ExpeditionTest {
protected:
    void SetUp() override {
        ExpeditionTest::SetUp();
        // Offer 1: 10 units every 5 s, fixed standard priority; offer 2: may switch to priority mode.
        offers = {Offer(1, 10, 5, false), Offer(2, 1000, 5, true)};
    }

    // Builds the chain with the manager of that offer set to work.
    Game::ExpeditionCollection& BuildWithManager(int offerId, ExpeditionCollectionData data = {}) {
        // The chain comes first, since the offers and their managers belong to it. Buying matters
        // for tests that reload: the saved settings of a manager not bought are ignored.
        BuildChain(data);
        auto& offer = *chain->Managers().GetItem(offerId);
        offer.Purchase();
        chain->Managers().ActiveManager().Set(offer.Manager());
        return *chain;
    }
    Game::ActiveExpeditionManager& Slot() { return chain->Managers().ActiveManager(); }
    // Looked up on each call, so it stays valid after the chain is rebuilt, unlike a kept
    // reference. The Id must be one of the offers, because the result is dereferenced unchecked.
    Game::ExpeditionManager& Manager(int offerId) { return chain->Managers().GetItem(offerId)->Manager(); }
    std::int64_t Stock(int id) { return economy->Stock(id).InStock().Value(); }
};

TEST_F(ExpeditionManagerTest, OffersBringTheirManagersBackAsSaved) {
    struct Case {
        const char* name;
        ExpeditionManagerOfferData saved;
        bool purchased;
        std::int64_t volume;
        bool standard;
    };
    // A record is the offer Id, the purchase flag, and the manager's volume and standard priority.
    // Without a purchase the manager starts at the maximum of 1000 in standard priority, so the
    // saved 7 is lost. With one, 250 is kept, 5000 is cut to 1000, and 0 stays 0 instead of
    // turning into the default.
    const Case cases[] = {
        {"never saved", {}, false, 1000, true},
        {"not bought: the saved manager is ignored", {2, false, {7, false}}, false, 1000, true},
        {"bought", {2, true, {250, false}}, true, 250, false},
        {"bought, volume above the maximum", {2, true, {5000, true}}, true, 1000, true},
        {"bought, volume 0", {2, true, {0, true}}, true, 0, true},
    };
    for (const auto& c : cases) {
        ExpeditionCollectionData data;
        data.Managers.ManagerOffers = {c.saved};
        BuildChain(data);
        auto& offer = *chain->Managers().GetItem(2);
        EXPECT_EQ(offer.IsPurchased(), c.purchased) << c.name;
        EXPECT_EQ(offer.Manager().InvestmentVolume().Value(), c.volume) << c.name;
        EXPECT_EQ(offer.Manager().InvestmentVolume().Maximum(), 1000) << c.name;
        EXPECT_EQ(offer.Manager().IsStandartPriority(), c.standard) << c.name;
        // Both offers are written, in the order of the configurations, although one record at most
        // was loaded.
        const auto record = chain->GetData().Managers.ManagerOffers;
        ASSERT_EQ(record.size(), 2u) << c.name;
        EXPECT_EQ(record[0].Id, 1);
        EXPECT_EQ(record[1].Id, 2);
        EXPECT_EQ(record[1].IsPurchased, c.purchased) << c.name;
        // The save holds the volume after clamping: a loaded 5000 is written back as 1000.
        EXPECT_EQ(record[1].Manager.InvestmentVolume, c.volume) << c.name;
        EXPECT_EQ(record[1].Manager.IsStandartPriority, c.standard) << c.name;
    }
}

TEST_F(ExpeditionManagerTest, PurchaseMarksTheOfferAndSurvivesTheSave) {
    BuildChain();
    auto& offer = *chain->Managers().GetItem(1);
    CallCounter purchased(offer.Purchased());
    offer.Purchase();
    EXPECT_TRUE(offer.IsPurchased());
    EXPECT_EQ(purchased.count, 1);
    // Differs from the maximum of 10 that an unsaved manager starts with, so the 4 read after the
    // reload can come only from the save.
    offer.Manager().InvestmentVolume().SetValue(4);
    ReloadChain();
    // Fetched anew, because the reload destroyed the chain that the offer reference points into.
    EXPECT_TRUE(chain->Managers().GetItem(1)->IsPurchased());
    EXPECT_EQ(Manager(1).InvestmentVolume().Value(), 4);
}

TEST_F(ExpeditionManagerTest, PriorityChangesOnlyWhereAllowedAndIsAlwaysAnnounced) {
    BuildChain();
    struct Case {
        int offer;
        std::vector<bool> announced;
    };
    // Offer 1 may not change, so both attempts announce true again. Offer 2 goes to priority mode
    // and back: false, then true. Listeners must therefore expect announcements without a change.
    const Case cases[] = {{1, {true, true}}, {2, {false, true}}};
    for (const auto& c : cases) {
        ValueRecorder<bool> changed(Manager(c.offer).PriorityChanged());
        Manager(c.offer).TryChangePriority();
        Manager(c.offer).TryChangePriority();
        EXPECT_EQ(changed.values, c.announced) << c.offer;
    }
}

TEST_F(ExpeditionManagerTest, TheSlotComesBackWithItsManagerAndSwitch) {
    struct Case {
        const char* name;
        Game::Data::ActiveExpeditionManagerData saved;
        int manager;
        bool working;
    };
    // The switch is restored together with a manager. With none, or with the unknown Id 9, the
    // slot is empty and counts as working, even if it was saved as off.
    const Case cases[] = {
        {"none, switch saved off", {0, false}, 0, true},
        {"manager 2 working", {2, true}, 2, true},
        {"manager 2 switched off", {2, false}, 2, false},
        {"an Id no offer has", {9, true}, 0, true},
    };
    for (const auto& c : cases) {
        ExpeditionCollectionData data;
        data.Managers.ActiveManager = c.saved;
        BuildChain(data);
        EXPECT_EQ(Slot().GetActiveManagerId(), c.manager) << c.name;
        EXPECT_EQ(Slot().Manager() != nullptr, c.manager != 0) << c.name;
        EXPECT_EQ(Slot().IsWorking(), c.working) << c.name;
        // The work timer needs both a manager and the switch on; an empty slot reports working but
        // does not run.
        EXPECT_EQ(Slot().ExecutionTimer().IsActive(), c.manager != 0 && c.working) << c.name;
        const auto record = chain->GetData().Managers.ActiveManager;
        // An Id without an offer is not carried along: 9 is written back as 0.
        EXPECT_EQ(record.Id, c.manager) << c.name;
        EXPECT_EQ(record.IsWorking, c.working) << c.name;
    }
}

TEST_F(ExpeditionManagerTest, AWorkTickInvestsUpToTheVolumeInOrderAndSendsWhenFull) {
    configs = {Expedition(2, 10, {{1, 6}, {2, 8}}), Expedition(3, 10, {{1, 10}})};
    BuildEconomy({{1, 100, 0}, {2, 100, 0}});
    BuildWithManager(1);
    ValueRecorder<Game::ExpeditionManager*> changed(Slot().Changed());
    // One work period with a volume of 10: product 1 takes the 6 it needs and product 2 gets the
    // remaining 4 of its 8. The volume is shared by all requirements, not granted to each.
    Tick(5);
    EXPECT_EQ(Invested(), (std::vector<std::int64_t>{6, 4}));
    EXPECT_EQ(Stock(1), 94);
    EXPECT_EQ(Stock(2), 96);
    EXPECT_TRUE(Slot().ExecutionTimer().IsActive()) << "the next work tick is due";
    // The missing 4 are within the volume, so this tick fills the expedition and also sends it,
    // without waiting for a further one.
    Tick(5);
    EXPECT_EQ(Invested(), (std::vector<std::int64_t>{6, 8}));
    EXPECT_TRUE(Current().ExecutionTimer().IsActive()) << "sent";
    EXPECT_FALSE(Slot().ExecutionTimer().IsActive()) << "no work while under way";
    // Ends expedition 2 by the wall clock. The work timer, stopped since the send, starts again
    // with a full 5 s for expedition 3.
    Pass(10);
    EXPECT_EQ(Current().Id(), 3);
    EXPECT_TRUE(Slot().ExecutionTimer().IsActive()) << "the next expedition restarts the work";
    EXPECT_NEAR(Slot().ExecutionTimer().LeftTime(), 5, 1e-3);
}

TEST_F(ExpeditionManagerTest, WorkTicksLeaveWhatIsNotFreeStock) {
    struct Case {
        const char* name;
        Game::Data::ProductWarehouseData stock;
        std::int64_t volume;
        std::int64_t invested;
    };
    // A stock is the product Id, the units in stock and the reserve. A manager takes only what
    // lies above the reserve: 8 - 5 = 3, and nothing from 5 with 5 reserved. The need caps it too:
    // of a volume of 1000, 10 units go in.
    const Case cases[] = {
        {"stock all in reserve", {1, 5, 5}, 10, 0},
        {"stock above the reserve", {1, 8, 5}, 10, 3},
        {"no stock", {1, 0, 0}, 10, 0},
        {"volume 0", {1, 100, 0}, 0, 0},
        {"volume above the need", {1, 100, 0}, 1000, 10},
    };
    for (const auto& c : cases) {
        BuildEconomy({c.stock});
        // Manager 2 is used because its maximum of 1000 allows a volume above the need; manager 1
        // stops at 10.
        BuildWithManager(2);
        // Changed after the manager went to work: the tick uses the volume as it is then, not as
        // it was when he was set.
        Manager(2).InvestmentVolume().SetValue(c.volume);
        Tick(5);
        EXPECT_EQ(Invested(), std::vector<std::int64_t>{c.invested}) << c.name;
        EXPECT_EQ(Stock(1), c.stock.InStock - c.invested) << c.name;
        // The requirement is 10 units, so the last case alone fills and sends it. In the others
        // the slot must keep ticking, or later stock would never be invested.
        const bool sent = c.invested == 10;
        EXPECT_EQ(Current().ExecutionTimer().IsActive(), sent) << c.name;
        EXPECT_EQ(Slot().ExecutionTimer().IsActive(), !sent) << c.name << ": the timer restarts unless sent";
    }
}

TEST_F(ExpeditionManagerTest, AFullExpeditionIsSentOnTheNextWorkTick) {
    BuildWithManager(1);
    // Fills the requirements directly, and the manager does not react at once. The warehouse is
    // empty, so the next tick has nothing to invest and still has to send.
    Fill();
    EXPECT_FALSE(Current().ExecutionTimer().IsActive());
    Tick(5);
    EXPECT_TRUE(Current().ExecutionTimer().IsActive());
}

TEST_F(ExpeditionManagerTest, PriorityModeInvestsEveryArrivalWithoutTheVolumeLimit) {
    // Product 1 is asked for twice, so one arrival can be split over two requirements.
    configs = {Expedition(2, 10, {{1, 60}, {2, 30}, {1, 5}}), Expedition(3, 10, {{1, 10}})};
    BuildEconomy({{2, 10, 0}});
    BuildWithManager(2);
    // The smallest working volume: if the limit applied here, 50 units could not go in at once.
    Manager(2).InvestmentVolume().SetValue(1);
    Manager(2).TryChangePriority();
    ASSERT_FALSE(Manager(2).IsStandartPriority());
    // No Tick is called in this test, so the investing cannot come from the work timer. All 50
    // units go to the first requirement, and by then the 10 units of product 2 held from the start
    // are invested as well.
    economy->Stock(1).Add(50);
    EXPECT_EQ(Invested(), (std::vector<std::int64_t>{50, 10, 0})) << "every unfilled requirement, in order";
    EXPECT_EQ(Stock(2), 0);
    // The second requirement lacks 30 - 10 = 20, so 5 of the 25 units stay in stock.
    economy->Stock(2).Add(25);
    EXPECT_EQ(Invested(), (std::vector<std::int64_t>{50, 30, 0}));
    EXPECT_EQ(Stock(2), 5);
    // The 20 units are split in order: 10 complete the first requirement, 5 fill the third and 5
    // are left over.
    economy->Stock(1).Add(20);
    EXPECT_EQ(Invested(), (std::vector<std::int64_t>{60, 30, 5}));
    EXPECT_EQ(Stock(1), 5);
    EXPECT_TRUE(Current().ExecutionTimer().IsActive()) << "sent the moment it was full";
    economy->Stock(1).Add(20);
    EXPECT_EQ(Stock(1), 25) << "nothing is taken while under way";
}

TEST_F(ExpeditionManagerTest, ArrivalsAreIgnoredUnlessAWorkingPriorityManagerIsSet) {
    struct Case {
        const char* name;
        bool hire, priority, working;
    };
    // Each case lacks one of the conditions for investing on arrival: a manager, priority mode,
    // the switch.
    const Case cases[] = {
        {"no manager", false, false, true},
        {"standard priority", true, false, true},
        {"switched off", true, true, false},
    };
    for (const auto& c : cases) {
        // Builds the warehouse anew, so the 50 units left by the previous case do not count in
        // this one.
        BuildEconomy({});
        if (c.hire) {
            BuildWithManager(2);
            if (c.priority) Manager(2).TryChangePriority();
        } else {
            BuildChain();
        }
        Slot().SetWorking(c.working);
        economy->Stock(1).Add(50);
        EXPECT_EQ(Invested(), std::vector<std::int64_t>{0}) << c.name;
        EXPECT_EQ(Stock(1), 50) << c.name;
    }
}

TEST_F(ExpeditionManagerTest, TheSwitchStopsAndRestartsTheWork) {
    BuildEconomy({{1, 100, 0}});
    BuildWithManager(1);
    // Leaves 2 s of the 5 s period, so the restart below can be told from a resumed timer.
    Tick(3);
    Slot().SetWorking(false);
    EXPECT_FALSE(Slot().ExecutionTimer().IsActive());
    // Two full periods go by with the switch off, and nothing may be invested or made up for
    // later.
    Tick(10);
    EXPECT_EQ(Invested(), std::vector<std::int64_t>{0});
    Slot().SetWorking(true);
    EXPECT_NEAR(Slot().ExecutionTimer().LeftTime(), 5, 1e-3) << "a full work period";
    Tick(5);
    EXPECT_EQ(Invested(), std::vector<std::int64_t>{10});
}

TEST_F(ExpeditionManagerTest, ChangingManagersStartsAFullPeriod) {
    BuildEconomy({{1, 100, 0}});
    BuildWithManager(1);
    Tick(3);
    // Attached after manager 1 was set, so the one recorded entry is the change to manager 2.
    ValueRecorder<Game::ExpeditionManager*> changed(Slot().Changed());
    // The 3 s worked under manager 1 are not credited: the new manager begins with 5 s, not with
    // the remaining 2.
    Slot().Set(Manager(2));
    EXPECT_EQ(changed.values, std::vector<Game::ExpeditionManager*>{&Manager(2)});
    EXPECT_NEAR(Slot().ExecutionTimer().LeftTime(), 5, 1e-3);
    EXPECT_EQ(Slot().GetActiveManagerId(), 2);
}

TEST_F(ExpeditionManagerTest, PrestigeKeepsTheStaffAndWatchesTheStockOnce) {
    BuildEconomy({{1, 0, 0}});
    ExpeditionCollectionData data;
    data.Expedition.ExpeditionId = 4;
    BuildWithManager(2, data);
    Manager(2).TryChangePriority();
    Manager(2).InvestmentVolume().SetValue(300);
    // Counted once the manager is at work in priority mode, so the baseline includes whatever the
    // slot itself subscribes.
    const auto listeners = economy->Stock(1).Added().HandlerCount();
    chain->SetPrestigeValue();
    // Full and partial restarts are mixed, because each of them replaces the current expedition. A
    // subscription added without dropping the old one would raise the count with every restart.
    chain->SetPartialPrestigeValue();
    chain->SetPrestigeValue();
    EXPECT_EQ(economy->Stock(1).Added().HandlerCount(), listeners);
    EXPECT_EQ(Slot().GetActiveManagerId(), 2);
    EXPECT_TRUE(Slot().IsWorking());
    EXPECT_FALSE(Manager(2).IsStandartPriority());
    EXPECT_EQ(Manager(2).InvestmentVolume().Value(), 300);
    EXPECT_TRUE(chain->Managers().GetItem(2)->IsPurchased());
    // The chain stands at expedition 2 again, which needs 10 units. The 4 that arrive are invested
    // at once, so the manager serves the restarted expedition without being set again.
    economy->Stock(1).Add(4);
    EXPECT_EQ(Invested(), std::vector<std::int64_t>{4}) << "the restarted chain is served";
    EXPECT_EQ(Stock(1), 0);
}

}  // namespace
