/*
 * Tests a value computed as base times group while active and 1 while inactive. It stores its
 * result and recomputes when the base changes or SetActive is called, whereas SetIsActive flips
 * the flag and leaves the stored result alone. The base may itself be a booster.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/boosters/Booster.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/boosters/VariableBooster.h"
#include "framework/boosters/VariableBoosterValue.h"
#include "framework/values/DoubleValue.h"

using Pelm::Boosters::VariableBoosterValue;

TEST(VariableBoosterValueTest, BaseTimesGroupOrOneWhenInactive) {
    Game::DoubleValue base(2);
    Game::MultiplyBoosterGroup group;
    Game::Booster oneHalf(1.5, true);
    group.Add(oneHalf);
    VariableBoosterValue<Game::DoubleValue, Game::MultiplyBoosterGroup> value(base, group);
    EXPECT_EQ(value.Value(), 3);

    std::vector<std::string> order;
    // Both handlers write to order, which is declared first so that it outlives the two
    // connections.
    Pelm::ScopedConnection a = value.ActiveChanged().Subscribe([&](bool v) { order.push_back(v ? "on" : "off"); });
    Pelm::ScopedConnection b = value.ValueChanged().Subscribe([&](double v) { order.push_back(std::to_string(v)); });
    value.SetActive(false);
    value.SetActive(false);  // same flag: only the recompute
    base.SetValue(4);        // inactive still reads 1
    value.SetActive(true);
    // The flag event comes before the value event. Each SetActive call and the base change raise a
    // value even when it is still 1; reactivation then gives 4 x 1.5 = 6.
    EXPECT_EQ(order, (std::vector<std::string>{"off", "1.000000", "1.000000", "1.000000", "on", "6.000000"}));
}

TEST(VariableBoosterValueTest, PropertySetterDoesNotRecompute) {
    Game::DoubleValue base(2);
    Game::FoldingBoosterGroup group;
    VariableBoosterValue<Game::DoubleValue, Game::FoldingBoosterGroup> value(base, group);
    ValueRecorder<double> values(value.ValueChanged());
    ValueRecorder<bool> flags(value.ActiveChanged());
    value.SetIsActive(false);
    value.SetIsActive(false);
    EXPECT_EQ(flags.values, std::vector<bool>{false});
    EXPECT_EQ(values.Count(), 0u);
    EXPECT_EQ(value.Value(), 2) << "the stored value waits for the next recompute";
    value.SetValue(100);  // does nothing
    base.SetValue(3);
    // The base change triggers the recompute, which now sees the inactive flag and stores 1
    // instead of 3.
    EXPECT_EQ(value.Value(), 1);
}

TEST(VariableBoosterValueTest, OverAManagersVariableBoosterAndReleasedOnDestruction) {
    Game::Booster managerBonus(1.2, true);
    Game::VariableBooster chosen(managerBonus);
    Game::FoldingBoosterGroup group;
    {
        VariableBoosterValue<Game::VariableBooster, Game::FoldingBoosterGroup> value(chosen, group);
        EXPECT_DOUBLE_EQ(value.Value(), 1.2);
        managerBonus.SetValue(2);
        // The new bonus travels through two layers, from managerBonus to chosen to value, and the
        // empty group multiplies it by 1.
        EXPECT_DOUBLE_EQ(value.Value(), 2);
    }
    // The inner scope has ended while chosen and group live on, so their handler counts show
    // whether value unsubscribed.
    EXPECT_EQ(chosen.ValueChanged().HandlerCount(), 0u);
    EXPECT_EQ(group.ValueChanged().HandlerCount(), 0u);
}
