/*
 * Tests the 64-bit linear series, which follows a level through its change event and answers sum
 * and budget queries from the current level. It takes no zero-level flag, and a drop to level 0
 * steps below the base value. The last tests push it to the walk cap and to the limits of the
 * integer range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/Level.h"
#include "framework/values/increments/LongLinearIncrement.h"

using namespace Game;

TEST(LongLinearIncrementTest, FollowsTheLevel) {
    Level level(1, 100);
    LongLinearIncrement price(level, 10, 5);
    EXPECT_EQ(price.Value(), 10);
    ValueRecorder<std::int64_t> changes(price.ValueChanged());
    level.SetValue(4);
    level.SetValue(2);
    // Level 4 gives 10 + 3 * 5 = 25, and going back to 2 gives 10 + 5 = 15, with one event per
    // move.
    EXPECT_EQ(changes.values, (std::vector<std::int64_t>{25, 15}));
}

TEST(LongLinearIncrementTest, LevelZeroBeforeAndAfter) {
    Level level(0, 100);
    LongLinearIncrement price(level, 10, 5);
    // Created at level 0 the value is 0, not the 5 that a later drop to 0 produces.
    EXPECT_EQ(price.Value(), 0);
    level.SetValue(3);
    EXPECT_EQ(price.Value(), 20);
    level.SetValue(0);
    EXPECT_EQ(price.Value(), 5) << "baseValue - increase after a drop to 0";
}

TEST(LongLinearIncrementTest, QueriesAtLevelFour) {
    Level level(4, 100);
    LongLinearIncrement price(level, 10, 5);
    ASSERT_EQ(price.Value(), 25);

    struct SumCase {
        int count;
        std::int64_t sum;
    };
    // From level 4 the costs run 25, 30, 35, so two levels sum to 55 and three to 90. A count of
    // -3 is answered like 1.
    for (const auto& c : std::vector<SumCase>{{0, 0}, {1, 25}, {-3, 25}, {2, 55}, {3, 90}})
        EXPECT_EQ(price.GetSumValueForNextCount(c.count), c.sum) << c.count;

    struct CountCase {
        double budget;
        int count;
    };
    // 60 covers 55 but not 90, so it buys 2. A budget of 24 still answers 1, and 1e9 is limited to
    // the 100 - 4 = 96 levels left.
    for (const auto& c : std::vector<CountCase>{{60, 2}, {24, 1}, {25, 1}, {55, 2}, {1e9, 96}})
        EXPECT_EQ(price.GetCountIterationForValue(c.budget), c.count) << c.budget;

    EXPECT_EQ(price.GetValueForCount(0), 0);
    EXPECT_EQ(price.GetValueForCount(1), 15) << "one increase more than the level series";
}

TEST(LongLinearIncrementTest, FreeLevelsStopAtTheWalkCap) {
    Level level(1, 20'000);
    LongLinearIncrement free(level, 0, 0);
    // 19,999 levels remain, so it is the cap that stops this count.
    EXPECT_EQ(free.GetCountIterationForValue(0), 10'000);

    Level shortLevel(1, 50);
    LongLinearIncrement freeShort(shortLevel, 0, 0);
    EXPECT_EQ(freeShort.GetCountIterationForValue(0), 49) << "clamped to the levels left";
}

TEST(LongLinearIncrementTest, LargeLevelsNeverWrapNegative) {
    Level level(1, INT_MAX);
    LongLinearIncrement price(level, INT_MAX, INT_MAX);
    level.SetValue(INT_MAX);
    // The casts keep the expected value in 64-bit arithmetic; INT_MAX squared is just under 2^62
    // and fits without saturating.
    EXPECT_EQ(price.Value(), static_cast<std::int64_t>(INT_MAX) + static_cast<std::int64_t>(INT_MAX - 1) * INT_MAX);
    EXPECT_EQ(price.GetValueForCount(INT_MAX), static_cast<std::int64_t>(INT_MAX) * (static_cast<std::int64_t>(INT_MAX) + 1));
    // Each term is close to 2^62, so the third already passes the 64-bit range and the sum must
    // saturate.
    EXPECT_EQ(price.GetSumValueForNextCount(INT_MAX), INT64_MAX);
}
