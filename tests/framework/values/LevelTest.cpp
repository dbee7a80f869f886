/*
 * Pins down the limits of a level and the moments it raises its change event, along with the plain
 * integer value. The maximum applies when a level is built or upgraded, but zero is a floor only
 * for Worsen.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/Level.h"
#include "framework/values/PrimitiveValue.h"

using namespace Game;

TEST(LevelTest, ClampsToTheMaximumFromAboveOnly) {
    struct Case {
        int value, maxValue, expected;
    };
    for (const auto& c : std::vector<Case>{{5, 3, 3}, {0, 10, 0}, {-2, 10, -2}, {10, 10, 10}}) {
        Level level(c.value, c.maxValue);
        EXPECT_EQ(level.Value(), c.expected) << c.value << "/" << c.maxValue;
        // IsMax tests for equality with the maximum.
        EXPECT_EQ(level.IsMax(), c.expected == c.maxValue);
    }
}

TEST(LevelTest, EveryWriteRaisesAlsoWithoutMovement) {
    Level level(3, 3);
    ValueRecorder<int> changes(level.ValueChanged());
    level.Upgrade(1);
    level.Upgrade(-1);
    level.SetValue(2);
    level.Worsen(5);
    // Upgrade(1) at 3 of 3 stays at 3 but still raises, and so does writing 2 over 2. Worsen(5)
    // from 2 stops at 0.
    EXPECT_EQ(changes.values, (std::vector<int>{3, 2, 2, 0}));
}

TEST(LevelTest, UpgradeAndWorsenSaturate) {
    Level high(INT_MAX - 1, INT_MAX);
    high.Upgrade(10);
    EXPECT_EQ(high.Value(), INT_MAX);

    Level low(1, 10);
    // 1 + 2,147,483,648 does not fit in an int, so it stops at INT_MAX, far above this level's
    // maximum of 10.
    low.Worsen(INT_MIN);  // a negative step would overflow; it saturates and is clamped only below
    EXPECT_EQ(low.Value(), INT_MAX);
}

TEST(LevelTest, LoweringTheMaximumLaterLeavesTheLevel) {
    Level level(8, 10);
    level.MaxValue().Set(5);
    EXPECT_EQ(level.Value(), 8);
    // 8 is above the new maximum of 5, not equal to it, so IsMax is false until a write brings the
    // level down.
    EXPECT_FALSE(level.IsMax());
    level.Upgrade(0);  // the next write clamps again
    EXPECT_EQ(level.Value(), 5);
    EXPECT_TRUE(level.IsMax());
}

TEST(PrimitiveValueTest, SetOnlyOnChangeSetterAlways) {
    PrimitiveValue value(4);
    ValueRecorder<int> changes(value.ValueChanged());
    value.Set(4);
    value.SetValue(4);
    value.Set(5);
    // Set(4) finds 4 already stored and stays silent; SetValue(4) raises anyway.
    EXPECT_EQ(changes.values, (std::vector<int>{4, 5}));
}
