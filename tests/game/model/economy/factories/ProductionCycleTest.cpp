// Batches: their size, what they take and deliver, and how the cycle waits.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/EventRecorder.h"
#include "framework/boosters/Booster.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace {

using IsleTest::EconomyData;

// Runs a small recipe chain through the factory of product 3 and checks when a batch starts, what
// it takes from stock and what it delivers. Ingredients leave the stock when a batch starts, the
// reserved units arrive when the timer ends, and the next batch starts at once if stock and room
// allow. A cycle that cannot start waits for an addition of an ingredient or a spend of its own
// product. Most cases load a factory that is already working, so the first batch begins inside
// Build, before a test can attach recorders or boosters.
class ProductionCycleTest : public IsleTest::EconomyTest {
protected:
    // A(1) and B(2) are raw; C(3) makes 10 per unit of power from 2 A and 1 B in 10 s.
    std::vector<IsleTest::ProductConfigPtr> Chain() {
        return {Product({.id = 1}), Product({.id = 2}),
                Product({.id = 3, .count = 10, .time = 10, .recipe = {{1, 2}, {2, 1}}})};
    }
    EconomyData Stocks(std::int64_t a, std::int64_t b, std::int64_t c = 0) {
        EconomyData data;
        data.Warehouse.Products = {{1, a, 0}, {2, b, 0}, {3, c, 0}};
        return data;
    }
    // Looks the cycle up on every call, so it follows the economy through a rebuild; a reference
    // kept from an earlier build would not.
    Game::ProductionCycle& Cycle() { return economy->Factory(3).Production().ProductionCycle(); }
};

TEST_F(ProductionCycleTest, ABatchTakesWhatTheFreeStockAllowsAndMakesGroupTimesCountTimesProductionCount) {
    struct Case {
        int power;
        std::int64_t a, b;
        double group;
        std::int64_t count, units;
    };
    // The scarcest input sets the count, up to the power. With power 4 and 5 A, 5 / 2 gives 2
    // units of power, so 2 x 10 x 1.5 = 30. With 1 B the count is 1. The last case gives 3 x 10 x
    // 1.25 = 37.5, cut to 37.
    const Case cases[] = {
        {4, 5, 100, 1.5, 2, 30},
        {4, 100, 100, 1.0, 4, 40},
        {4, 100, 1, 1.0, 1, 10},
        {3, 100, 100, 1.25, 3, 37},
    };
    for (const auto& c : cases) {
        EconomyData data = Stocks(c.a, c.b);
        data.Factories = {Working(3, c.power)};
        // Loaded switched off, so that Build starts no batch and the booster has joined before
        // Activate sizes the first one.
        data.Factories[0].Production.IsWorking = false;
        Build(Chain(), data);
        Game::Booster bonus(c.group, true);
        Cycle().ProductionVolume().BoosterGroup().Add(bonus);
        ValueRecorder<std::int64_t> produced(Cycle().Produced());

        economy->Factory(3).Production().Activate();
        // Checked before any time passes: the ingredients are taken at the start of the batch, not
        // on delivery.
        EXPECT_EQ(economy->Stock(1).InStock().Value(), c.a - 2 * c.count)
            << c.power << "/" << c.a << "/" << c.b;
        EXPECT_EQ(economy->Stock(2).InStock().Value(), c.b - c.count);
        EXPECT_EQ(Cycle().Reserved(), c.units);
        Tick(10);
        EXPECT_EQ(produced.values, std::vector<std::int64_t>{c.units});
        EXPECT_EQ(economy->Stock(3).InStock().Value(), c.units);
        economy.reset();  // before the case's booster goes
    }
}

TEST_F(ProductionCycleTest, TheVolumeFiguresItsOwnProductOfCountPowerAndGroup) {
    // With no ingredients at all the volume still shows the full figure, because it reckons with
    // the power and not with what the stock allows.
    EconomyData data = Stocks(0, 0);
    data.Factories = {Working(3, 3)};
    Build(Chain(), data);
    Game::Booster bonus(1.25, true);
    Cycle().ProductionVolume().BoosterGroup().Add(bonus);
    EXPECT_EQ(Cycle().ProductionVolume().Value(), 37);  // (long)(10 x 3 x 1.25)
    Cycle().Power().Sub(1);
    // One unit of power less gives 10 x 2 x 1.25 = 25.
    EXPECT_EQ(Cycle().ProductionVolume().Value(), 25);
}

TEST_F(ProductionCycleTest, WaitsForIngredientsAndStartsOnTheAdditionThatSuffices) {
    EconomyData data = Stocks(1, 100);
    data.Factories = {Working(3, 4)};
    Build(Chain(), data);
    EXPECT_FALSE(Cycle().Timer().IsActive());
    economy->Stock(2).Add(5);  // another ingredient: still not enough A
    EXPECT_FALSE(Cycle().Timer().IsActive());
    // The second A completes the recipe for a single unit of power.
    economy->Stock(1).Add(1);
    EXPECT_TRUE(Cycle().Timer().IsActive());
    // The batch does not wait for the full power of 4: 2 A make one unit, so 10 pieces are
    // reserved and A drops to 0.
    EXPECT_EQ(Cycle().Reserved(), 10);
    EXPECT_EQ(economy->Stock(1).InStock().Value(), 0);
}

TEST_F(ProductionCycleTest, AFullStockWaitsUntilASpendMakesRoomAndOverflowIsLost) {
    EconomyData data = Stocks(100, 100, 995);
    data.Factories = {Working(3, 3)};
    Build(Chain(), data, WarehouseConfig(100));  // C holds 1,000
    ValueRecorder<std::int64_t> produced(Cycle().Produced());
    Tick(10);
    // The event reports the whole batch of 30, although the stock has room for only 5 of them.
    EXPECT_EQ(produced.values, std::vector<std::int64_t>{30});
    EXPECT_EQ(economy->Stock(3).InStock().Value(), 1000);  // 5 fitted
    EXPECT_TRUE(economy->Stock(3).IsFull());
    // Ingredients are plentiful here; it is the full stock of C alone that holds the next batch
    // back.
    EXPECT_FALSE(Cycle().Timer().IsActive());

    const std::int64_t a = economy->Stock(1).InStock().Value();
    // Room for one piece is enough to start a full batch: power 3 takes 6 A, even though most of
    // its 30 pieces may not fit later.
    ASSERT_TRUE(economy->Stock(3).TrySpend(1));
    EXPECT_TRUE(Cycle().Timer().IsActive());
    EXPECT_EQ(economy->Stock(1).InStock().Value(), a - 6);
}

TEST_F(ProductionCycleTest, SwitchingOffMidBatchLosesItAndTheNextBatchTakesFreshIngredients) {
    EconomyData data = Stocks(100, 100);
    data.Factories = {Working(3, 2)};
    Build(Chain(), data);
    auto& production = economy->Factory(3).Production();
    Tick(5);
    // The 4 A already taken are not returned. Switching on again takes another 4, and a delivery
    // after 10 s shows that the 5 s already run do not count.
    production.ChangeStateWorking();
    EXPECT_FALSE(Cycle().Timer().IsActive());
    production.ChangeStateWorking();
    Tick(10);
    EXPECT_EQ(economy->Stock(1).InStock().Value(), 100 - 4 - 4 - 4);  // two batches taken, the third running
    EXPECT_EQ(economy->Stock(3).InStock().Value(), 20);
}

TEST_F(ProductionCycleTest, AWaiterLeftFromASwitchOffNeverRestartsARunningBatch) {
    EconomyData data = Stocks(10, 100);
    data.Warehouse.Products[0].ReserveStock = 10;  // nothing free: the cycle waits for an addition
    data.Factories = {Working(3, 2)};
    Build(Chain(), data);
    auto& production = economy->Factory(3).Production();
    production.ChangeStateWorking();
    economy->Stock(1).ReserveStock().SetValue(0);  // frees stock without an addition
    // With the reserve gone, 10 A are free, so this switch-on starts a batch directly and takes 4.
    production.ChangeStateWorking();
    ASSERT_TRUE(Cycle().Timer().IsActive());
    // Lets the timer move away from its full length, so that a restart would show as a changed
    // LeftTime.
    Tick(4);
    const double left = Cycle().Timer().LeftTime();

    // The kind of addition the cycle was first waiting for. A restart would reset the timer and
    // take another 4 A, leaving 52 instead of 56.
    economy->Stock(1).Add(50);
    EXPECT_EQ(Cycle().Timer().LeftTime(), left);
    EXPECT_EQ(economy->Stock(1).InStock().Value(), 10 - 4 + 50);
    Tick(left);
    EXPECT_EQ(economy->Stock(3).InStock().Value(), 20);
}

TEST_F(ProductionCycleTest, TheFirstBatchAfterALoadCountsTheBonusesThatJoinAfterTheBuild) {
    EconomyData data = Stocks(100, 100);
    data.Factories = {Working(3, 2)};
    data.Factories[0].Managers.ActiveManager.Id = 1;
    data.Factories[0].Managers.ManagerOffers = {{1, true, {1, 1, {}}}};
    Build(Chain(), data);
    // What the bonus dispatch does once the whole model is built.
    Cycle().ProductionVolume().BoosterGroup().Add(
        Game::Core::GlobalBonuses::Get(Game::BonusType::ProductionVolume));
    Game::Booster volume(1, true);
    Game::Core::GlobalBonuses::AddMultiplyBooster(Game::BonusType::ProductionVolume, volume);
    // The first batch has been running since Build, yet both the late joining and this later
    // change count for it, because its size stays open until CloseBatchSize or its delivery.
    volume.SetValue(2);

    ValueRecorder<std::int64_t> produced(Cycle().Produced());
    Tick(10);
    Tick(10);
    // Manager 1.1 x global 2 x 2 units of power x 10.
    EXPECT_EQ(produced.values, (std::vector<std::int64_t>{44, 44}));
}

TEST_F(ProductionCycleTest, OnceTheModelIsBuiltTheFirstBatchKeepsItsSizeLikeAnyOther) {
    EconomyData data = Stocks(100, 100);
    data.Factories = {Working(3, 2)};
    Build(Chain(), data);
    Game::Booster volume(2, true);
    // Joins while the size is still open, so the first batch becomes 10 x 2 x 2 = 40. After the
    // close, the change to 3 below only reaches the second batch, 10 x 2 x 3 = 60.
    Cycle().ProductionVolume().BoosterGroup().Add(volume);
    Cycle().CloseBatchSize();  // what the model root does at the end of its build

    ValueRecorder<std::int64_t> produced(Cycle().Produced());
    Tick(5);
    volume.SetValue(3);  // mid-batch: counts from the next batch
    Tick(5);
    Tick(10);
    EXPECT_EQ(produced.values, (std::vector<std::int64_t>{40, 60}));
}

TEST_F(ProductionCycleTest, ABatchRunningWhenTheGameClosesResumesAfterTheReload) {
    EconomyData data = Stocks(100, 100);
    data.Factories = {Working(3, 2)};
    Build(Chain(), data);
    Tick(6);
    auto& reloaded = Reload();
    EXPECT_EQ(reloaded.Stock(1).InStock().Value(), 96);  // not taken again
    auto& cycle = reloaded.Factory(3).Production().ProductionCycle();
    EXPECT_TRUE(cycle.Timer().IsActive());
    EXPECT_NEAR(cycle.Timer().LeftTime(), 4, 1e-4);
    EXPECT_EQ(cycle.Reserved(), 20);
    // Slightly more than the 4 s left, since the restored time is only exact to the tolerance
    // above.
    Tick(4.001);
    EXPECT_EQ(reloaded.Stock(3).InStock().Value(), 20);
    EXPECT_EQ(reloaded.Stock(1).InStock().Value(), 92);  // the next batch

    // A save from before batches were kept starts a fresh batch.
    EconomyData old = reloaded.GetData();
    // A written record holds the factories of the whole chain, so product 3 is at index 2, unlike
    // the single-entry records built by hand. Timer and reserved units are cleared together; the
    // fresh batch takes 4 A, from 92 to 88.
    old.Factories[2].Production.ProductionCycle.Timer = {};
    old.Factories[2].Production.ProductionCycle.Reserved = 0;
    auto& fresh = Build(Chain(), old);
    EXPECT_EQ(fresh.Stock(1).InStock().Value(), 88);
    EXPECT_NEAR(fresh.Factory(3).Production().ProductionCycle().Timer().LeftTime(), 10, 1e-6);
}

TEST_F(ProductionCycleTest, ASavedBatchResumesWithinOneProductionTimeWhateverItsRecordSays) {
    struct Case {
        const char* name;
        double left;
        std::int64_t reserved;
        bool resumes;  // else a fresh batch takes its ingredients
        double ends;   // seconds until the batch delivers
    };
    // A left time that is not above 0, or is no number, becomes the full 10 s, and one that is too
    // long is cut to 10. The reserved units survive in these cases. With nothing reserved there is
    // no batch to resume, so a new one starts.
    const Case cases[] = {
        {"sound", 4, 20, true, 4},
        {"left beyond the production time", 1e9, 20, true, 10},
        {"left no number", std::nan(""), 20, true, 10},
        {"left negative", -3, 20, true, 10},
        {"left zero", 0, 20, true, 10},
        {"nothing reserved", 4, 0, false, 10},
    };
    for (const auto& c : cases) {
        EconomyData data = Stocks(100, 100);
        data.Factories = {Working(3, 2)};
        data.Factories[0].Production.ProductionCycle.Timer = {true, 10, c.left};
        data.Factories[0].Production.ProductionCycle.Reserved = c.reserved;
        Build(Chain(), data);
        // A resumed batch must not pay again, so A stays at 100; a fresh one takes 2 x 2 = 4.
        EXPECT_EQ(economy->Stock(1).InStock().Value(), c.resumes ? 100 : 96) << c.name;
        ValueRecorder<std::int64_t> produced(Cycle().Produced());
        // Stops just short of the end and then steps just past it, which brackets the delivery
        // within 0.02 s.
        Tick(c.ends - 0.01);
        EXPECT_TRUE(produced.values.empty()) << c.name;
        Tick(0.02);
        EXPECT_EQ(produced.values, std::vector<std::int64_t>{20}) << c.name;
    }
}

TEST_F(ProductionCycleTest, ASavedBatchSwitchedOffBeforeItResumesIsLost) {
    EconomyData data = Stocks(100, 100);
    data.Factories = {Working(3, 2)};
    data.Factories[0].Production.IsWorking = false;
    data.Factories[0].Production.ProductionCycle.Timer = {true, 10, 4};
    data.Factories[0].Production.ProductionCycle.Reserved = 20;
    Build(Chain(), data);
    // The record holds 20 reserved units and 4 s left, but the factory loaded switched off.
    // Activate drops both, takes 4 A and runs the full 10 s.
    economy->Factory(3).Production().Activate();
    EXPECT_EQ(economy->Stock(1).InStock().Value(), 96);  // a fresh batch
    EXPECT_NEAR(Cycle().Timer().LeftTime(), 10, 1e-6);
}

}  // namespace
