/*
 * Records the events of the double and long values in the Game namespace. Their writes raise even
 * when the number stays the same, so listeners cannot take an event as proof of a change.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/DoubleValue.h"
#include "framework/values/LongValue.h"

using namespace Game;

TEST(ModelDoubleValueTest, EveryWriteRaises) {
    DoubleValue value(1);
    ValueRecorder<double> changes(value.ValueChanged());
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_EQ(changes.values, (std::vector<double>{1, 2}));
}

TEST(ModelLongValueTest, SetAlwaysRaisesAddRaisesValueThenAmount) {
    LongValue value(10);
    std::vector<std::string> order;
    Pelm::ScopedConnection a = value.ValueChanged().Subscribe([&](std::int64_t v) { order.push_back("value " + std::to_string(v)); });
    Pelm::ScopedConnection b = value.Added().Subscribe([&](std::int64_t n) { order.push_back("added " + std::to_string(n)); });

    value.Set(10);
    // 10 - 15 = -5 is stored first, so an Added listener already sees the new value; the event
    // itself carries the amount. Set raises no Added.
    value.Add(-15);  // no sign check
    value.Add(0);
    EXPECT_EQ(order, (std::vector<std::string>{"value 10", "value -5", "added -15", "value -5", "added 0"}));
}

TEST(ModelLongValueTest, AddSaturates) {
    LongValue value(std::numeric_limits<std::int64_t>::max() - 1);
    // The sum would pass the largest 64-bit number by 4, so it stops there instead of wrapping.
    value.Add(5);
    EXPECT_EQ(value.Value(), std::numeric_limits<std::int64_t>::max());
}
