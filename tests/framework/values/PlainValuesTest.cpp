/*
 * Compares the value classes of the library namespace, which differ in whether an equal write
 * raises the change event. Depending on the class, Set may skip a number that is already stored,
 * while SetValue raises regardless. The last test covers what happens when handlers come and go
 * while an event is being raised.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/library/DoubleValue.h"
#include "framework/values/library/IntSettableValue.h"
#include "framework/values/library/IntValue.h"
#include "framework/values/library/LongSettableValue.h"
#include "framework/values/library/LongValue.h"

using namespace PelmLibrary;

TEST(IntValueTest, SetterAlwaysRaisesSetOnlyOnChangeAddAlways) {
    IntValue value(4);
    ValueRecorder<int> changes(value.ValueChanged());

    value.SetValue(4);  // equal, still raised
    value.Set(4);       // equal, ignored
    value.Set(6);
    value.Add(0);  // raised with the unchanged value
    value.Add(-2);

    EXPECT_EQ(value.Value(), 4);
    // The four raises are SetValue(4), Set(6), Add(0) with 6 again, and Add(-2) with 4; Set(4)
    // left no trace.
    EXPECT_EQ(changes.values, (std::vector<int>{4, 6, 6, 4}));
}

TEST(IntValueTest, AddSaturatesInsteadOfWrapping) {
    IntValue high(INT_MAX - 1);
    // INT_MAX - 1 + 5 would overflow; the sum stops at the end of the range, and likewise at
    // INT_MIN below.
    high.Add(5);
    EXPECT_EQ(high.Value(), INT_MAX);

    IntValue low(INT_MIN + 1);
    low.Add(-5);
    EXPECT_EQ(low.Value(), INT_MIN);
}

TEST(IntSettableValueTest, SetWithCurrentValueRaisesNothing) {
    IntSettableValue value(3);
    EXPECT_EQ(value.Value(), 3);
    ValueRecorder<int> changes(value.ValueChanged());

    // The check for an equal value also holds when the caller knows only the interface.
    ISettable<int>& settable = value;
    settable.Set(3);
    EXPECT_EQ(changes.Count(), 0u);
    settable.Set(8);
    EXPECT_EQ(changes.values, std::vector<int>{8});
}

TEST(LongSettableValueTest, SetWithCurrentValueStillRaises) {
    LongSettableValue value(5);
    ValueRecorder<std::int64_t> changes(value.ValueChanged());

    // Unlike the int version above, this Set raises for an equal number, so the two cannot be
    // swapped where listeners count events.
    value.Set(5);
    value.SetValue(5);
    EXPECT_EQ(changes.values, (std::vector<std::int64_t>{5, 5}));
}

TEST(LibraryLongValueTest, SetOnlyOnChangeSetterAlways) {
    LongValue value(-7);
    EXPECT_EQ(value.Value(), -7);
    ValueRecorder<std::int64_t> changes(value.ValueChanged());

    value.Set(-7);
    value.SetValue(-7);
    // A number beyond 32 bits shows that the value and its event carry the full width. The 1 must
    // be 64 bits wide before the shift.
    value.Set(int64_t{1} << 40);
    EXPECT_EQ(changes.values, (std::vector<std::int64_t>{-7, int64_t{1} << 40}));
}

TEST(LibraryDoubleValueTest, EveryWriteRaises) {
    DoubleValue value(1.5);
    ValueRecorder<double> changes(value.ValueChanged());

    value.SetValue(1.5);
    value.SetValue(2.25);
    // Both numbers are exact in binary, so plain equality is enough.
    EXPECT_EQ(changes.values, (std::vector<double>{1.5, 2.25}));
    EXPECT_EQ(value.Value(), 2.25);
}

TEST(ValueEventsTest, HandlerRemovedDuringRaiseIsNotCalledAndAddedOneWaits) {
    IntValue value(0);
    std::vector<int> calls;
    // Declared ahead of the first handler, whose lambda captures both connections by reference.
    Pelm::ScopedConnection second;
    Pelm::ScopedConnection late;
    Pelm::ScopedConnection first = value.ValueChanged().Subscribe([&](int) {
        calls.push_back(1);
        second.Disconnect();
        // The check keeps it to one extra subscription; without it each raise would subscribe
        // again.
        if (!late.Connected()) late = value.ValueChanged().Subscribe([&](int) { calls.push_back(3); });
    });
    second = value.ValueChanged().Subscribe([&](int) { calls.push_back(2); });

    value.SetValue(1);
    // The second handler is cut off before its turn and the new one is not called in the raise
    // that added it, so only 1 is logged.
    EXPECT_EQ(calls, std::vector<int>{1});
    value.SetValue(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}
