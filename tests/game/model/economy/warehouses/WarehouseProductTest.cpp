// Stock rules: capacity with the upgrade multiplier, reserve, overflow and spends.
#include <gtest/gtest.h>

#include "framework/EventRecorder.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/economy/upgrades/WarehouseUpgrade.h"

namespace {

using Game::Data::ProductWarehouseData;

class WarehouseProductTest : public IsleTest::EconomyTest {
protected:
    // A warehouse of one product whose upgrade multiplier is `multiplier` (1 + the completed entries).
    Game::WarehouseProduct& Stock(int baseCapacity, int productionCount, int multiplier,
                                  ProductWarehouseData saved) {
        std::vector<Game::Core::Warehouses::Data::WarehouseUpgradeConfigData> ladder;
        // Each entry adds 1, and the level is saved one past the last entry so that all of them
        // are complete. A multiplier of 3 takes entries 1 and 2 at level 3: 1 + 1 + 1.
        for (int level = 1; level < multiplier; ++level) ladder.push_back({level, 60, 1, {}});
        IsleTest::EconomyData data;
        data.Warehouse.Upgrade.Level = multiplier;
        // Overwrites the id, so callers can pass 0 there and only give stock and reserve.
        saved.ProductId = 1;
        data.Warehouse.Products = {saved};
        Build({Product({.id = 1, .count = productionCount})}, data, WarehouseConfig(baseCapacity, ladder));
        // The reference belongs to the economy just built, so the tests fetch a new one for every
        // case.
        return economy->Stock(1);
    }
};

TEST_F(WarehouseProductTest, CapacityIsBaseTimesCountTimesTheUpgradeAndHalfOfItMayBeReserved) {
    struct Case {
        int base, count, multiplier;
        std::int64_t savedReserve;
        std::int64_t capacity, reserve;
    };
    // In the second case 500 x 4 x 2 = 4000, and the saved 2500 comes down to 2000. A negative
    // reserve is raised to 0.
    const Case cases[] = {
        {1000, 1, 1, 0, 1000, 0},
        {500, 4, 2, 2500, 4000, 2000},  // the saved reserve is clamped to half the upgraded capacity
        {500, 4, 1, 1500, 2000, 1000},
        {100, 3, 3, -5, 900, 0},
        {7, 1, 1, 10, 7, 3},  // half rounds down
    };
    for (const auto& c : cases) {
        auto& stock = Stock(c.base, c.count, c.multiplier, {0, 0, c.savedReserve});
        EXPECT_EQ(stock.Capacity().Value(), c.capacity) << c.base << "x" << c.count << "x" << c.multiplier;
        EXPECT_EQ(stock.ReserveStock().Value(), c.reserve) << c.base << "x" << c.count << "x" << c.multiplier;
        EXPECT_EQ(stock.ReserveStock().Maximum(), c.capacity / 2);
    }
}

TEST_F(WarehouseProductTest, AddStoresWhatFitsAndSpendsAreAllOrNothing) {
    struct Case {
        std::int64_t stock, add, after;
        bool full;
    };
    // What does not fit is lost: 990 + 50 stops at 1000 and the other 40 units are dropped.
    const Case cases[] = {
        {990, 50, 1000, true}, {0, 999, 999, false}, {0, 1000, 1000, true},
        {1200, 1, 1000, true},  // a saved stock above capacity is brought down by the next addition
        {500, 0, 500, false},
    };
    for (const auto& c : cases) {
        auto& stock = Stock(1000, 1, 1, {0, c.stock, 0});
        ValueRecorder<std::int64_t> added(stock.Added());
        stock.Add(c.add);
        EXPECT_EQ(stock.InStock().Value(), c.after) << c.stock << " + " << c.add;
        // Listeners get the stock after the addition and not the amount added. They are called
        // even when 0 is added, with 500 in the last case.
        EXPECT_EQ(added.values, std::vector<std::int64_t>{c.after});
        EXPECT_EQ(stock.IsFull(), c.full) << c.stock << " + " << c.add;
    }

    auto& stock = Stock(1000, 1, 1, {0, 1000, 0});
    ValueRecorder<bool> full(stock.FullStateChanged());
    ValueRecorder<std::int64_t> spent(stock.Spent());
    ValueRecorder<std::int64_t> shortfall(stock.StockCurrency().FailedSpend());
    // Taking one unit from a full stock leaves 999 and reports that it is no longer full.
    EXPECT_TRUE(stock.TrySpend(1));
    EXPECT_EQ(full.values, std::vector<bool>{false});
    // One unit short, so nothing is taken and nothing is reported as spent. The failure event
    // carries the missing amount, 1000 - 999 = 1.
    EXPECT_FALSE(stock.TrySpend(1000));
    EXPECT_EQ(stock.InStock().Value(), 999);
    EXPECT_EQ(spent.values, std::vector<std::int64_t>{1});
    EXPECT_EQ(shortfall.values, std::vector<std::int64_t>{1});
}

TEST_F(WarehouseProductTest, FreeCountLeavesTheReserveAndFreeSpaceMayBeNegative) {
    struct Case {
        std::int64_t stock, reserve, free, space;
    };
    // Free count is stock minus reserve but never below 0, so 10 with a reserve of 25 gives 0.
    // Space is capacity minus stock with no such floor: 1000 - 1100 = -100, as loading does not
    // trim a stock above capacity.
    const Case cases[] = {{10, 25, 0, 990}, {40, 25, 15, 960}, {25, 25, 0, 975}, {1100, 0, 1100, -100}};
    for (const auto& c : cases) {
        auto& stock = Stock(1000, 1, 1, {0, c.stock, c.reserve});
        EXPECT_EQ(stock.GetFreeProductCount(), c.free) << c.stock << "/" << c.reserve;
        EXPECT_EQ(stock.GetFreeSpace(), c.space) << c.stock << "/" << c.reserve;
    }
}

TEST_F(WarehouseProductTest, AGrowingUpgradeRaisesTheCapacityAndTheReserveLimit) {
    auto& stock = Stock(100, 1, 1, {0, 100, 50});
    EXPECT_TRUE(stock.IsFull());
    // Sets the multiplier directly, past the ladder, to show that capacity, full state and reserve
    // limit follow it live.
    economy->warehouse->Upgrade().MultiplierCapacity().SetValue(2);
    EXPECT_EQ(stock.Capacity().Value(), 200);
    EXPECT_FALSE(stock.IsFull());
    EXPECT_EQ(stock.ReserveStock().Maximum(), 100);
    // A multiplier below 1 forces a shrink: capacity falls to 40 and its half to 20, so the
    // reserve of 50 no longer fits.
    economy->warehouse->Upgrade().MultiplierCapacity().SetValue(0.4);
    EXPECT_EQ(stock.ReserveStock().Value(), 20);  // clamped down with the capacity
}

TEST_F(WarehouseProductTest, WarehouseLoadsMissingRecordsAsZerosAndSavesEveryProductInOrder) {
    IsleTest::EconomyData data;
    // Product 1 has no record and 7 has no product, which covers both kinds of mismatch in one
    // load.
    data.Warehouse.Products = {{2, 30, 5}, {7, 99, 9}};
    auto& built = Build({Product({.id = 1}), Product({.id = 2})}, data);
    EXPECT_EQ(built.Stock(1).InStock().Value(), 0);
    EXPECT_EQ(built.Stock(2).InStock().Value(), 30);
    const auto saved = built.warehouse->GetData();
    ASSERT_EQ(saved.Products.size(), 2u);  // the record of an unknown product is dropped
    EXPECT_EQ(saved.Products[0].ProductId, 1);
    EXPECT_EQ(saved.Products[1].InStock, 30);
    EXPECT_EQ(saved.Products[1].ReserveStock, 5);

    // The prestige reset empties the stock but keeps the player's reserve setting.
    built.warehouse->SetPrestigeValue();
    EXPECT_EQ(built.Stock(2).InStock().Value(), 0);
    EXPECT_EQ(built.Stock(2).ReserveStock().Value(), 5);
}

}  // namespace
