/*
 * Tests trackers that pair a current value with a maximum. The plain tracker owns both numbers,
 * the group sums those of its trackables, and the third reads two external int values. Changes
 * raise a specific event for the side that moved, and the group listens to its members' events to
 * keep its sums current. Connections and recorders are declared after what they observe, so they
 * are released first.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/capacity/IntCapacityTracker.h"
#include "framework/values/capacity/IntCapacityTrackerGroup.h"
#include "framework/values/capacity/IntValueCapacityTracker.h"
#include "framework/values/library/IntValue.h"

using namespace Pelm::Common::Capacity;

TEST(IntCapacityTrackerTest, SettersRaiseTheirEventThenChanged) {
    IntCapacityTracker tracker(3, 5);
    EXPECT_EQ(tracker.ToString(), "3/5");
    EXPECT_FALSE(tracker.IsFull());

    // One shared list collects all three events, because separate recorders could not show their
    // relative order.
    std::vector<std::string> order;
    Pelm::ScopedConnection a = tracker.ValueChanged().Subscribe([&](int v) { order.push_back("value " + std::to_string(v)); });
    Pelm::ScopedConnection b =
        tracker.MaxValueChanged().Subscribe([&](int m) { order.push_back("max " + std::to_string(m)); });
    Pelm::ScopedConnection c = tracker.Changed().Subscribe([&](std::pair<int, int> p) {
        order.push_back("changed " + std::to_string(p.first) + "/" + std::to_string(p.second));
    });
    tracker.AddValue(2);
    EXPECT_TRUE(tracker.IsFull());
    // Adding 0 to the maximum still raises both events, so a listener cannot take an event as
    // proof of a change.
    tracker.AddMaxValue(0);
    EXPECT_EQ(order, (std::vector<std::string>{"value 5", "changed 5/5", "max 5", "changed 5/5"}));
    EXPECT_EQ(tracker.GetValues(), (std::pair<int, int>{5, 5}));
}

TEST(IntCapacityTrackerGroupTest, SumsItsTrackables) {
    IntCapacityTracker a(1, 5), b(2, 10);
    IntCapacityTrackerGroup group;
    group.AddTrackable(a, false);
    // The true recalculates over both members, giving 1 + 2 = 3 and 5 + 10 = 15.
    group.AddTrackable(b, true);
    EXPECT_EQ(group.ToString(), "3/15");

    ValueRecorder<int> values(group.ValueChanged());
    ValueRecorder<int> maximums(group.MaxValueChanged());
    // The value sum becomes 4 + 2 = 6 and, one line later, the maximum sum 5 + 20 = 25; each
    // recorder holds a single entry because one side's change does not raise the other side's
    // event.
    a.SetValue(4);
    b.SetMaxValue(20);
    EXPECT_EQ(values.values, std::vector<int>{6});
    EXPECT_EQ(maximums.values, std::vector<int>{25});

    IntCapacityTracker stranger(100, 100);
    group.RemoveTrackable(stranger, true);  // not a member: nothing happens
    EXPECT_EQ(values.Count(), 1u);
    // Removal with true recalculates at once to 2/20, which raises the 2 recorded below; the later
    // change of the removed tracker adds nothing.
    group.RemoveTrackable(a, true);
    EXPECT_EQ(group.ToString(), "2/20");
    a.SetValue(0);
    EXPECT_EQ(values.values, (std::vector<int>{6, 2})) << "a removed trackable no longer reaches the group";
}

TEST(IntValueCapacityTrackerTest, EventsCarryTheChangedValue) {
    PelmLibrary::IntValue stock(3), maximum(8);
    IntValueCapacityTracker tracker(stock, maximum);
    EXPECT_EQ(tracker.ToString(), "3/8");
    // These events hand over a reference to the value that changed, not a number, so the test
    // compares addresses to prove that the original objects arrive.
    std::vector<Pelm::Common::Values::IValue<int>*> seen;
    Pelm::ScopedConnection a =
        tracker.ValueChanged().Subscribe([&](Pelm::Common::Values::IValue<int>& v) { seen.push_back(&v); });
    Pelm::ScopedConnection b =
        tracker.MaxValueChanged().Subscribe([&](Pelm::Common::Values::IValue<int>& v) { seen.push_back(&v); });
    stock.SetValue(4);
    maximum.SetValue(9);
    EXPECT_EQ(seen, (std::vector<Pelm::Common::Values::IValue<int>*>{&stock, &maximum}));
    EXPECT_EQ(tracker.ToString(), "4/9");
}
