#include <gtest/gtest.h>

#include <vector>

#include "framework/EventRecorder.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/IncrementalBooster.h"
#include "framework/values/Level.h"
#include "framework/values/increments/PowerIncrement.h"

using namespace Game;

TEST(IncrementalBoosterTest, FollowsTheIncrementActiveOrNot) {
    Level level(1, 10);
    PowerIncrement bonus(level, 2, 2);
    IncrementalBooster booster(bonus);
    EXPECT_EQ(booster.Value(), 2);
    EXPECT_FALSE(booster.IsActive());

    FoldingBoosterGroup group;
    group.Add(booster);
    EXPECT_EQ(group.Value(), 1) << "inactive until its owner activates it";

    level.SetValue(3);
    EXPECT_EQ(booster.Value(), 8);
    booster.SetActive(true);
    EXPECT_EQ(group.Value(), 9);
}

TEST(IncrementalBoosterTest, DestructionReleasesTheIncrement) {
    Level level(1, 10);
    PowerIncrement bonus(level, 2, 2);
    { IncrementalBooster booster(bonus); }
    EXPECT_EQ(bonus.ValueChanged().HandlerCount(), 0u);
    level.SetValue(2);
}
