// Per-minute flow figures: what arrives from production, what consumers take.
#include <gtest/gtest.h>

#include "framework/EventRecorder.h"
#include "game/model/economy/EconomyFixture.h"

namespace {

using IsleTest::EconomyData;

// Builds a two-step chain in which product 1 is both produced and consumed, so one stock shows
// arrival and consumption.
class FlowFiguresTest : public IsleTest::EconomyTest {
protected:
    using Economy = IsleTest::Economy;
    // A(1) makes 10 per unit of power in 10 s; B(2) uses 2 A per unit of power in 20 s.
    Economy& Flows(int levelA, int levelB) {
        EconomyData data;
        data.Factories = {Working(1, levelA), Working(2, levelB)};
        return Build(
            {Product({.id = 1, .count = 10, .time = 10}), Product({.id = 2, .time = 20, .recipe = {{1, 2}}})},
            data, WarehouseConfig(100000));
    }
};

TEST_F(FlowFiguresTest, ArrivalIsSixtyOverTimeTimesVolumeWhileWorking) {
    auto& built = Flows(4, 0);
    auto& arrival = built.Stock(1).Arrival();
    // Six cycles a minute at 4 x 10 units each give 240. The warehouse total matches because only
    // product 1 arrives.
    EXPECT_DOUBLE_EQ(arrival.Value(), 60.0 / 10 * 40);
    EXPECT_EQ(arrival.CurrentCountArrival(), 1);
    EXPECT_DOUBLE_EQ(built.warehouse->Arrival().Value(), 240);

    built.Factory(1).Production().Upgrade(1);  // power follows: volume 50
    EXPECT_DOUBLE_EQ(arrival.Value(), 300);
    EXPECT_DOUBLE_EQ(built.warehouse->Arrival().Value(), 300);
    // Switches the working factory off. The flow drops to 0 without the production being removed,
    // which is done separately below.
    built.Factory(1).Production().ChangeStateWorking();
    EXPECT_DOUBLE_EQ(arrival.Value(), 0);

    built.Stock(1).Arrival().Remove(built.Factory(1).Production());
    EXPECT_EQ(arrival.CurrentCountArrival(), 0);
}

TEST_F(FlowFiguresTest, ProducedUnitsReachTheArrivalListeners) {
    auto& built = Flows(3, 0);
    ValueRecorder<std::int64_t> produced(built.Stock(1).Arrival().Produced());
    // Ten seconds are exactly one cycle at power 3, so listeners hear a single event of 3 x 10 =
    // 30 units.
    Tick(10);
    EXPECT_EQ(produced.values, std::vector<std::int64_t>{30});
}

TEST_F(FlowFiguresTest, ConsumptionAddsFactoriesByPowerAndTheMerchantByAFixedFifteenSeconds) {
    auto& built = Flows(10, 4);
    auto& expenses = built.Stock(1).Consumption().TotalExpenses();
    // Three cycles a minute at power 4, using 2 units each, make 24. Lowering the power to 3 makes
    // it 18.
    EXPECT_DOUBLE_EQ(expenses.Value(), 60.0 / 20 * 4 * 2);
    built.Factory(2).Production().ProductionCycle().Power().Sub(1);
    EXPECT_DOUBLE_EQ(expenses.Value(), 60.0 / 20 * 3 * 2);

    auto& merchants = built.Factory(1).Merchants();
    auto& merchant = merchants.GetItem(1)->Merchant();
    merchant.Level().SetValue(3);
    merchant.Sales().Add(30);
    // The merchant's sales join the total once it is the active one. A sale every 15 s is four a
    // minute, so 30 per sale adds 120 and 20 per sale adds 80.
    merchants.ActiveMerchant().Set(merchant);
    EXPECT_DOUBLE_EQ(expenses.Value(), 18 + 120);  // 30 per sale is 120 a minute, whatever the period
    merchant.Sales().Sub(10);
    EXPECT_DOUBLE_EQ(expenses.Value(), 18 + 80);

    // Stopping factory 2 takes away its 18 and leaves the merchant's 80 untouched.
    built.Factory(2).Production().ChangeStateWorking();
    EXPECT_DOUBLE_EQ(expenses.Value(), 80);
}

}  // namespace
