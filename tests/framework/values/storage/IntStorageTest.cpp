/*
 * Tests an int stock with a capacity that boosters can multiply. Add stores what fits and returns
 * the rest, unless overflow is allowed. Spending lowers the stock or refuses without an event.
 * Changes to either side raise their own event first and then a combined one with both numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/boosters/Booster.h"
#include "framework/values/storage/IntCapacity.h"
#include "framework/values/storage/IntStorage.h"

using namespace Pelm::Common::Storage;

TEST(IntCapacityTest, TruncatesWithoutRoundingTheMultiplier) {
    struct Case {
        int base;
        double multiplier;
        int expected;
    };
    // The product is cut, not rounded: 99.9 becomes 99. Rounding the multiplier 1.237 to two
    // decimals first would give 124 instead of 123. Products past the int range end at INT_MAX,
    // and NaN gives 0.
    const std::vector<Case> cases{
        {100, 1.5, 150},
        {100, 0.999, 99},
        {100, 1.237, 123},
        {INT_MAX, 2, INT_MAX},
        {100, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        IntCapacity capacity(c.base);
        Game::Booster multiplier(c.multiplier, true);
        capacity.BoosterGroup().Add(multiplier);
        EXPECT_EQ(capacity.Value(), c.expected) << c.base << " x " << c.multiplier;
    }
}

TEST(IntStorageTest, OverflowRules) {
    struct Case {
        int stock, capacity, amount;
        bool isOverflow;
        int returned, after;
    };
    // The returned number is the part not stored: 8 + 5 with capacity 10 stores 2 and returns 3.
    // With overflow allowed the result is 0 and the stock may pass the capacity. A stock already
    // above the capacity is left as it is, not cut down to it.
    const std::vector<Case> cases{
        {8, 10, 5, false, 3, 10},
        {8, 10, 5, true, 0, 13},
        {12, 10, 1, false, 1, 12},
        {0, 10, 10, false, 0, 10},
        {10, 10, 0, false, 0, 10},
        {12, 10, -1, false, -1, 12},  // above the capacity nothing is stored
        {INT_MAX - 1, INT_MAX, 5, false, 4, INT_MAX},
        {INT_MAX - 1, INT_MAX, 5, true, 0, INT_MAX},  // the stock saturates
    };
    for (const auto& c : cases) {
        IntStorage storage(c.stock, c.capacity);
        EXPECT_EQ(storage.Add(c.amount, c.isOverflow), c.returned) << c.stock << "+" << c.amount;
        EXPECT_EQ(storage.Value(), c.after) << c.stock << "+" << c.amount;
    }
}

TEST(IntStorageTest, NegativePartToStoreThrowsAndKeepsTheStock) {
    IntStorage storage(8, 10);
    try {
        // Below the capacity a negative amount counts as something to store and throws, unlike the
        // row with stock 12, where -1 is simply returned.
        storage.Add(-1, false);
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The value cannot be less than zero");
    }
    EXPECT_THROW(storage.Add(-1, true), std::invalid_argument);
    EXPECT_EQ(storage.Value(), 8);
}

TEST(IntStorageTest, EventsFollowStockAndCapacity) {
    IntStorage storage(2, 10);
    // Declared before the connections, the list outlives the handlers that capture it by
    // reference.
    std::vector<std::string> order;
    Pelm::ScopedConnection a = storage.ValueChanged().Subscribe([&](int v) { order.push_back("value " + std::to_string(v)); });
    Pelm::ScopedConnection b =
        storage.CapacityChanged().Subscribe([&](int c) { order.push_back("capacity " + std::to_string(c)); });
    Pelm::ScopedConnection c = storage.Changed().Subscribe(
        [&](int v, int cap) { order.push_back("changed " + std::to_string(v) + "/" + std::to_string(cap)); });

    storage.Add(3, false);
    Game::Booster doubled(2, true);
    // The booster turns 10 into 20, and the combined event follows even though the stock stays at
    // 5.
    storage.Capacity().BoosterGroup().Add(doubled);
    EXPECT_TRUE(storage.TrySpend(5));
    // The stock is 0 after the first spend, so this one is refused and leaves no entry in the
    // list.
    EXPECT_FALSE(storage.TrySpend(1));
    EXPECT_EQ(order, (std::vector<std::string>{"value 5", "changed 5/10", "capacity 20", "changed 5/20", "value 0",
                                                "changed 0/20"}));
    EXPECT_EQ(storage.GetValues(), (std::pair<int, int>{0, 20}));
}
