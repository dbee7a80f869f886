/*
 * Tests series in which each value is the sum of the two before it, in double and 64-bit form,
 * driven by a level's change event. The value climbs as the level rises, and in the double version
 * it stays put when the level falls. Queries by count follow a different series from the one by
 * level, and some queries throw logic_error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/Level.h"
#include "framework/values/increments/DoubleFibonacciIncrement.h"
#include "framework/values/increments/LongFibonacciIncrement.h"

using namespace Game;

TEST(DoubleFibonacciIncrementTest, SeriesRisesWithLevelsAndHoldsOnDrops) {
    Level level(1, 20);
    DoubleFibonacciIncrement target(level, 10, 7, false);
    std::vector<double> byLevel{target.Value()};
    for (int l = 2; l <= 5; ++l) {
        level.SetValue(l);
        byLevel.push_back(target.Value());
    }
    // The second value doubles the first, then the sums begin: 10 + 20 = 30, 20 + 30 = 50, 30 + 50
    // = 80. The third constructor argument does not show in this series.
    EXPECT_EQ(byLevel, (std::vector<double>{10, 20, 30, 50, 80}));

    // The drop changes Level but not the value. The next rise continues from 80 to 50 + 80 = 130
    // instead of returning to level 3's 30, so the value depends on the path taken.
    level.SetValue(2);
    EXPECT_EQ(target.Value(), 80);
    EXPECT_EQ(target.Level(), 2);
    level.SetValue(3);
    EXPECT_EQ(target.Value(), 130);
}

TEST(DoubleFibonacciIncrementTest, BeforeTheFirstLevelHoldsTheFirstValue) {
    Level level(0, 20);
    DoubleFibonacciIncrement target(level, 10, 7, false);
    EXPECT_EQ(target.Value(), 10);
    level.SetValue(3);
    EXPECT_EQ(target.Value(), 30);
}

TEST(DoubleFibonacciIncrementTest, QueriesAndUnavailableOnes) {
    Level level(2, 20);
    DoubleFibonacciIncrement target(level, 10, 7, false);
    struct Case {
        int count;
        double value;
    };
    // Here the third constructor argument does count: 7 for counts up to 0, then 7 + 10 = 17, 17 +
    // 7 = 24 and 24 + 17 = 41.
    for (const auto& c : std::vector<Case>{{-1, 7}, {0, 7}, {1, 17}, {2, 24}, {3, 41}})
        EXPECT_EQ(target.GetValueForCount(c.count), c.value) << c.count;
    EXPECT_EQ(target.GetSumValueForNextCount(5), target.Value());
    EXPECT_THROW(target.GetCountIterationForValue(100), std::logic_error);
}

TEST(LongFibonacciIncrementTest, SeriesAndUnavailableQueries) {
    Level level(0, 100);
    LongFibonacciIncrement target(level, 3, 4);
    EXPECT_EQ(target.Value(), 0) << "0 before the first level";
    ValueRecorder<std::int64_t> changes(target.ValueChanged());
    level.SetValue(1);
    level.SetValue(4);
    // The jump from 1 to 4 raises once with the final value of 3, 6, 9, 15, not once per level
    // crossed.
    EXPECT_EQ(changes.values, (std::vector<std::int64_t>{3, 15}));
    EXPECT_EQ(target.GetValueForCount(2), 11);
    EXPECT_THROW(target.GetSumValueForNextCount(1), std::logic_error);
    EXPECT_THROW(target.GetCountIterationForValue(1), std::logic_error);

    level.SetValue(100);  // far past the 64-bit range: saturates
    EXPECT_EQ(target.Value(), INT64_MAX);
}
