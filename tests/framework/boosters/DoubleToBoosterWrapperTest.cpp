/*
 * A double value wrapped as a booster is read live, both directly and through a folding group,
 * while SetValue and SetActive on the wrapper change nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/EventRecorder.h"
#include "framework/boosters/DoubleToBoosterWrapper.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/values/DoubleValue.h"

using Pelm::Boosters::DoubleToBoosterWrapper;

TEST(DoubleToBoosterWrapperTest, ReadsLiveAndStaysActive) {
    Game::DoubleValue talent(0.5);
    DoubleToBoosterWrapper booster(talent);
    EXPECT_EQ(booster.Value(), 0.5);
    EXPECT_TRUE(booster.IsActive());

    Game::FoldingBoosterGroup group;
    group.Add(booster);
    ValueRecorder<double> changes(booster.ValueChanged());
    talent.SetValue(1.5);
    EXPECT_EQ(changes.values, std::vector<double>{1.5});
    // The group adds its members to a base of 1, so the wrapped 1.5 gives 1 + 1.5 = 2.5.
    EXPECT_EQ(group.Value(), 2.5);

    booster.SetValue(9);
    booster.SetActive(false);
    EXPECT_EQ(booster.Value(), 1.5);
    EXPECT_TRUE(booster.IsActive());
}

TEST(DoubleToBoosterWrapperTest, PropertySetterRaisesOnlyOnAChange) {
    Game::DoubleValue talent(1);
    DoubleToBoosterWrapper booster(talent);
    ValueRecorder<bool> flags(booster.ActiveChanged());
    // Three calls raise one event: true matches the starting state, and the second false repeats
    // the first.
    booster.SetIsActive(true);
    booster.SetIsActive(false);
    booster.SetIsActive(false);
    EXPECT_EQ(flags.values, std::vector<bool>{false});
}
