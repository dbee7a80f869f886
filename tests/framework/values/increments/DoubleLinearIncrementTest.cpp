/*
 * Tests a linear series of doubles that follows a level through its change event. The flag given
 * at construction decides whether level 0 has its own place in the series or level 1 carries the
 * base value. Besides the current value, the increment answers budget and sum questions starting
 * from the current level.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/Level.h"
#include "framework/values/increments/DoubleLinearIncrement.h"

using Game::Level;
using Pelm::Common::Increments::DoubleLinearIncrement;

namespace {
// Walks the level through the given values and records the increment's value after each.
std::vector<double> Walk(Level& level, const DoubleLinearIncrement& increment, const std::vector<int>& levels) {
    // Reading right after each store works because the increment updates synchronously inside the
    // level's event.
    std::vector<double> seen;
    for (int l : levels) {
        level.SetValue(l);
        seen.push_back(increment.Value());
    }
    return seen;
}
}  // namespace

TEST(DoubleLinearIncrementTest, SeriesWithoutZeroLevel) {
    Level level(1, 100);
    DoubleLinearIncrement bonus(level, 10, 5, false);
    EXPECT_EQ(bonus.Value(), 10);
    // Level 3 gives 10 + 2 * 5 = 20. Level 0 has no place of its own here, so dropping to it holds
    // the first level's 10, and returning to 1 must not add a step.
    EXPECT_EQ(Walk(level, bonus, {3, 2, 0, 1}), (std::vector<double>{20, 15, 10, 10}));
}

TEST(DoubleLinearIncrementTest, SeriesWithZeroLevel) {
    Level level(0, 100);
    DoubleLinearIncrement bonus(level, 10, 5, true);
    EXPECT_EQ(bonus.Value(), 10);
    // With a zero level the value is 10 + 5 * level, so level 3 gives 25 and level 0 gives the
    // base.
    EXPECT_EQ(Walk(level, bonus, {1, 3, 2, 0, 1}), (std::vector<double>{15, 25, 20, 10, 15}));
}

TEST(DoubleLinearIncrementTest, CreatedAtLevelZeroHoldsZero) {
    Level level(0, 100);
    DoubleLinearIncrement bonus(level, 10, 5, false);
    // Starting at level 0 differs from dropping to it: the value is 0 rather than 10, yet a jump
    // to level 4 lands on 10 + 3 * 5 = 25.
    EXPECT_EQ(bonus.Value(), 0);
    level.SetValue(4);
    EXPECT_EQ(bonus.Value(), 25);
}

TEST(DoubleLinearIncrementTest, RiseAfterADropToZeroLandsOnTheNewLevelsValue) {
    struct Case {
        bool hasZeroLevel;
        int riseTo;
        double expected;
    };
    for (const auto& c : std::vector<Case>{{false, 1, 10}, {false, 3, 20}, {true, 1, 15}, {true, 3, 25}}) {
        Level level(2, 100);
        DoubleLinearIncrement bonus(level, 10, 5, c.hasZeroLevel);
        // The drop happens before the recorder is attached, so only the rise is recorded, and it
        // must be a single event without an intermediate value.
        level.SetValue(0);
        ValueRecorder<double> changes(bonus.ValueChanged());
        level.SetValue(c.riseTo);
        EXPECT_EQ(bonus.Value(), c.expected) << c.hasZeroLevel << " to " << c.riseTo;
        EXPECT_EQ(changes.values, std::vector<double>{c.expected}) << "the raised value is the final one";
        EXPECT_EQ(bonus.Level(), c.riseTo);
    }
}

TEST(DoubleLinearIncrementTest, Queries) {
    Level level(1, 100);
    DoubleLinearIncrement price(level, 10, 5, false);
    struct CountCase {
        double budget;
        int count;
    };
    // The next levels cost 10, 15 and 20, so 25 buys two and 45 buys three. The answer is at least
    // 1 even when 9 buys nothing, and at most the 99 levels left.
    for (const auto& c : std::vector<CountCase>{{9, 1}, {10, 1}, {25, 2}, {44, 2}, {45, 3}, {1e9, 99}})
        EXPECT_EQ(price.GetCountIterationForValue(c.budget), c.count) << c.budget;

    struct SumCase {
        int count;
        double sum;
    };
    // A negative count is answered like 1, while 0 gives 0; three levels cost 10 + 15 + 20 = 45.
    for (const auto& c : std::vector<SumCase>{{0, 0}, {1, 10}, {-2, 10}, {2, 25}, {3, 45}})
        EXPECT_EQ(price.GetSumValueForNextCount(c.count), c.sum) << c.count;

    EXPECT_EQ(price.GetValueForCount(0), 0);
    EXPECT_EQ(price.GetValueForCount(4), 25);
    EXPECT_EQ(price.GetDifferentValueForNextCount(3), 15);
}

TEST(DoubleLinearIncrementTest, FreeLevelsStopAtTheWalkCap) {
    Level level(1, 50'000);
    DoubleLinearIncrement free(level, 0, 0, false);
    // At a cost of 0 the budget never runs out, and 49,999 levels remain, so only the cap on the
    // walk ends the count.
    EXPECT_EQ(free.GetCountIterationForValue(0), 10'000);
}
