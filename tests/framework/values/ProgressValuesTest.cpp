/*
 * Covers progress towards a target: a current amount, a target, and events for changes and
 * completion. The double and long versions differ where it is easy to slip: setting the current
 * amount clamps and may complete in the double one, but only stores in the long one. The tests
 * record the events in order, because listeners may see values in between.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/DoubleProgressValue.h"
#include "framework/values/LongProgressValue.h"

using namespace Game;

TEST(DoubleProgressValueTest, AddClampsAndCompletesOnEveryAddAtTheTarget) {
    DoubleProgressValue progress(0, 10);
    EventRecorder<double, double> changes(progress.Changed());
    CallCounter completed(progress.Completed());

    progress.Add(4);
    EXPECT_EQ(completed.count, 0);
    progress.Add(100);
    EXPECT_EQ(completed.count, 1);
    // Completion is not a one-time event: any Add that ends at the target raises it again, even
    // one of 0, so listeners must cope with repeats.
    progress.Add(0);
    EXPECT_EQ(completed.count, 2);
    EXPECT_EQ(changes.calls, (std::vector<std::tuple<double, double>>{{4, 10}, {10, 10}, {10, 10}}));
}

TEST(DoubleProgressValueTest, SetTargetNeitherClampsNorCompletes) {
    DoubleProgressValue progress(8, 10);
    EventRecorder<double, double> changes(progress.Changed());
    CallCounter completed(progress.Completed());

    // The flag decides whether the current amount starts over. False keeps 8 against the target of
    // 5, and neither clamps nor completes.
    progress.SetTarget(5, false);  // current stays above the lowered target
    EXPECT_EQ(progress.Current().Value(), 8);
    // Adding 0 is enough to bring 8 down to 5, and since that is the target it also completes.
    progress.Add(0);  // ...until the next add
    EXPECT_EQ(progress.Current().Value(), 5);
    progress.SetTarget(20, true);
    // The reset to 0 and the new target of 20 arrive in one Changed call, so listeners never see a
    // mixed pair such as 5 of 20.
    EXPECT_EQ(changes.calls, (std::vector<std::tuple<double, double>>{{8, 5}, {5, 5}, {0, 20}}));
    EXPECT_EQ(completed.count, 1);
}

TEST(DoubleProgressValueTest, SetCurrentClampsAndMayComplete) {
    DoubleProgressValue progress(0, 10);
    CallCounter completed(progress.Completed());
    ValueRecorder<double> current(progress.Current().ValueChanged());
    progress.SetCurrent(12);
    EXPECT_EQ(progress.Current().Value(), 10);
    EXPECT_EQ(completed.count, 1);
    // The raw 12 is written before it is cut to 10, so listeners on the current amount briefly
    // hear a number above the target.
    EXPECT_EQ(current.values, (std::vector<double>{12, 10}));
}

TEST(LongProgressValueTest, AddRaisesAddedFirstThenClampsAndCompletes) {
    LongProgressValue progress(0, 10);
    std::vector<std::string> order;
    Pelm::ScopedConnection a = progress.Added().Subscribe([&](std::int64_t n) { order.push_back("added " + std::to_string(n)); });
    Pelm::ScopedConnection b = progress.Current().ValueChanged().Subscribe(
        [&](std::int64_t v) { order.push_back("current " + std::to_string(v)); });
    Pelm::ScopedConnection c = progress.Changed().Subscribe(
        [&](std::int64_t v, std::int64_t t) { order.push_back("changed " + std::to_string(v) + "/" + std::to_string(t)); });
    Pelm::ScopedConnection d = progress.Completed().Subscribe([&] { order.push_back("completed"); });

    progress.Add(4);
    // Added reports the 50 asked for, not the 6 that fit below the target. The current amount is
    // written once, already clamped, so no 54 shows up.
    progress.Add(50);
    EXPECT_EQ(order, (std::vector<std::string>{"added 4", "current 4", "changed 4/10", "added 50", "current 10",
                                                "changed 10/10", "completed"}));
}

TEST(LongProgressValueTest, SetCurrentOnlyStores) {
    LongProgressValue progress(0, 10);
    EventRecorder<std::int64_t, std::int64_t> changes(progress.Changed());
    CallCounter completed(progress.Completed());
    // 30 stays in place above the target of 10, with no Changed and no Completed.
    progress.SetCurrent(30);
    EXPECT_EQ(progress.Current().Value(), 30);
    EXPECT_EQ(changes.Count(), 0u);
    EXPECT_EQ(completed.count, 0);
}
