/*
 * Runs the same cases over both booster families: a booster fed by a level-driven increment
 * follows it even while inactive, counts in a group once activated, and lets go of the increment
 * when destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/EventRecorder.h"
#include "framework/boosters/TestedBoosterFamilies.h"
#include "framework/values/Level.h"
#include "framework/values/increments/PowerIncrement.h"

BOOSTER_FAMILY_SUITE(IncrementalBoosterTest);

TYPED_TEST(IncrementalBoosterTest, FollowsTheIncrementActiveOrNot) {
    Game::Level level(1, 10);
    Game::PowerIncrement bonus(level, 2, 2);
    typename TypeParam::IncrementalBooster booster(bonus);
    EXPECT_EQ(booster.Value(), 2);
    EXPECT_FALSE(booster.IsActive());

    typename TypeParam::FoldingGroup group;
    group.Add(booster);
    EXPECT_EQ(group.Value(), 1) << "inactive until its owner activates it";

    level.SetValue(3);
    EXPECT_EQ(booster.Value(), 8);
    booster.SetActive(true);
    // The increment went from 2 to 8 with the level, so the active booster makes the group 1 + 8 =
    // 9.
    EXPECT_EQ(group.Value(), 9);
}

TYPED_TEST(IncrementalBoosterTest, DestructionReleasesTheIncrement) {
    Game::Level level(1, 10);
    Game::PowerIncrement bonus(level, 2, 2);
    { typename TypeParam::IncrementalBooster booster(bonus); }
    EXPECT_EQ(bonus.ValueChanged().HandlerCount(), 0u);
    // The increment outlives the booster, so a handler left behind would now be called on a dead
    // object.
    level.SetValue(2);
}
