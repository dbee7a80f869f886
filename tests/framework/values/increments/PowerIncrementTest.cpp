/*
 * Tests a geometric series that multiplies its value by a fixed factor per level and follows the
 * level's change event. Rises multiply and drops divide, and each level event raises the value
 * event once, moved or not. Budget and sum queries start at the current level, and their edge
 * answers at the maximum and before the first level are pinned here.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/Level.h"
#include "framework/values/increments/PowerIncrement.h"

using namespace Game;

TEST(PowerIncrementTest, FollowsTheLevelWithOneRaisePerLevelEvent) {
    Level level(1, 10);
    PowerIncrement price(level, 100, 1.5);
    EXPECT_EQ(price.Value(), 100);
    EXPECT_EQ(price.Level(), 1);

    ValueRecorder<double> changes(price.ValueChanged());
    level.SetValue(3);
    level.SetValue(3);  // no movement, still raised
    // Level 3 gives 100 * 1.5 * 1.5 = 225, and the repeated store records it again.
    EXPECT_EQ(changes.values, (std::vector<double>{225, 225}));
    EXPECT_EQ(price.Level(), 3);

    level.SetValue(2);
    EXPECT_EQ(price.Value(), 150);
}

TEST(PowerIncrementTest, CreatedAtLevelZeroHoldsZeroUntilTheFirstLevel) {
    Level level(0, 10);
    PowerIncrement price(level, 100, 1.5);
    EXPECT_EQ(price.Value(), 0);
    level.SetValue(1);
    EXPECT_EQ(price.Value(), 100);
    level.SetValue(0);  // a drop to 0 leaves one step below the first level
    EXPECT_DOUBLE_EQ(price.Value(), 100 / 1.5);
    level.SetValue(2);
    // Two steps up from 100 / 1.5 should give 150 again; the tolerant comparison allows for
    // rounding in the division and multiplication.
    EXPECT_DOUBLE_EQ(price.Value(), 150);
}

TEST(PowerIncrementTest, QueriesAtLevelThree) {
    Level level(3, 10);
    PowerIncrement price(level, 100, 1.5);
    // The next two levels cost 225 + 337.5 = 562.5.
    EXPECT_DOUBLE_EQ(price.GetSumValueForNextCount(2), 562.5);
    EXPECT_EQ(price.GetSumValueForNextCount(0), 0);
    EXPECT_EQ(price.GetValueForCount(0), 0);
    EXPECT_EQ(price.GetValueForCount(1), 100);
    // This query counts from the start of the series, not from level 3's position: the third value
    // is 100 * 1.5 * 1.5.
    EXPECT_EQ(price.GetValueForCount(3), 225);

    struct Case {
        double budget;
        int count;
    };
    // A third level would cost 506.25 and bring the sum to 1068.75, so 1000 buys 2. Budgets below
    // 225 still answer 1, and 1e12 is limited to the 7 levels left.
    for (const auto& c : std::vector<Case>{{1000, 2}, {100, 1}, {0, 1}, {225, 1}, {562.5, 2}, {1e12, 7}})
        EXPECT_EQ(price.GetCountIterationForValue(c.budget), c.count) << c.budget;
}

TEST(PowerIncrementTest, AtTheMaximumAnAffordableLevelAnswersZero) {
    Level level(10, 10);
    PowerIncrement price(level, 100, 1.5);
    // The minimum answer of 1 applies even at the maximum level when the budget is too small; a
    // sufficient budget is instead limited to the 0 levels left.
    EXPECT_EQ(price.GetCountIterationForValue(0), 1);
    EXPECT_EQ(price.GetCountIterationForValue(1e30), 0);
}

TEST(PowerIncrementTest, BeforeTheFirstLevelAPositiveBudgetBuysEveryLevelLeft) {
    Level level(0, 10);
    PowerIncrement price(level, 100, 1.5);
    // The value held at level 0 is 0, so a budget of 50 reaches all ten levels although the first
    // level's value is 100.
    EXPECT_EQ(price.GetCountIterationForValue(50), 10);
    EXPECT_EQ(price.GetCountIterationForValue(0), 1);
}
