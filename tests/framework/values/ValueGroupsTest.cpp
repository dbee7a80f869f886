/*
 * Exercises value groups, which combine member values by sum or product, and the stateless
 * calculators that do the combining. Members are added by reference, and later changes to a member
 * travel through its event into the group's recalculation and on to a recorder. The double group
 * raises on each recalculation shown, while the int and long groups raise only when the result
 * differs. Members are declared before their group so that they outlive it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/groups/AdditionDoubleMatchGroup.h"
#include "framework/values/groups/AdditionIntMatchGroup.h"
#include "framework/values/groups/DoubleValueGroup.h"
#include "framework/values/groups/MultiplicationMatchGroup.h"
#include "framework/values/library/DoubleValue.h"
#include "framework/values/library/IntValue.h"
#include "framework/values/library/IntValueGroup.h"
#include "framework/values/library/LongSettableValue.h"
#include "framework/values/library/LongValueGroup.h"

using namespace Pelm::Common::Values::Groups;
using namespace Pelm::Common::Values::Groups::MatchGroup;
using PelmLibrary::DoubleValue;
using PelmLibrary::IntValue;

TEST(DoubleValueGroupTest, MembersAddedWithoutRecalculationStaySilentUntilRecalculate) {
    DoubleValue a(2.5);
    DoubleValue b(1.5);
    DoubleValueGroup group(std::make_unique<AdditionDoubleMatchGroup>());
    ValueRecorder<double> changes(group.ValueChanged());

    // With false, Add only registers the member, so the value stays 0 and nothing is raised until
    // Recalculate combines both as 2.5 + 1.5 = 4.
    group.Add(a, false).Add(b, false);
    EXPECT_EQ(group.Value(), 0);
    EXPECT_EQ(changes.Count(), 0u);

    group.Recalculate();
    EXPECT_EQ(group.Value(), 4.0);

    // Recording gives 4 from Recalculate, 4 again from this equal store and 3 from 2.5 + 0.5, so
    // listeners of a double group must tolerate repeated values.
    a.SetValue(2.5);  // sum unchanged, still raised
    b.SetValue(0.5);
    EXPECT_EQ(changes.values, (std::vector<double>{4.0, 4.0, 3.0}));
}

TEST(DoubleValueGroupTest, IntMembersAreWrappedAndFollowed) {
    DoubleValue rate(0.25);
    IntValue count(3);
    DoubleValueGroup group(std::make_unique<AdditionDoubleMatchGroup>());
    // The true on the second Add recalculates over all members, including the one added silently:
    // 0.25 + 3 = 3.25.
    group.Add(rate, false).Add(count, true);
    EXPECT_EQ(group.Value(), 3.25);

    count.Add(2);
    EXPECT_EQ(group.Value(), 5.25);
}

TEST(DoubleValueGroupTest, DestroyedGroupReleasesItsMembers) {
    DoubleValue a(1);
    IntValue b(1);
    {
        DoubleValueGroup group(std::make_unique<AdditionDoubleMatchGroup>());
        group.Add(a, true).Add(b, true);
        // One handler per member while the group lives; the int member is subscribed to as well,
        // although the group works on doubles.
        EXPECT_EQ(a.ValueChanged().HandlerCount(), 1u);
        EXPECT_EQ(b.ValueChanged().HandlerCount(), 1u);
    }
    // The members outlive the group here, so a handler left behind would be called on a destroyed
    // object by the SetValue calls that follow.
    EXPECT_EQ(a.ValueChanged().HandlerCount(), 0u);
    EXPECT_EQ(b.ValueChanged().HandlerCount(), 0u);
    a.SetValue(2);
    b.SetValue(2);
}

TEST(MatchGroupTest, EmptyGroupsGiveTheirNeutralValue) {
    EXPECT_EQ(AdditionDoubleMatchGroup().Recalculate({}), 0.0);
    EXPECT_EQ(AdditionIntMatchGroup().Recalculate({}), 0);
    // The neutral value of a product is 1, so an empty list must not give 0 here as it does for
    // the sums.
    EXPECT_EQ(MultiplicationMatchGroup().Recalculate({}), 1.0);
}

TEST(MatchGroupTest, CombineInListOrder) {
    DoubleValue a(2), b(3.5);
    std::vector<Pelm::Common::Values::IValue<double>*> doubles{&a, &b};
    EXPECT_EQ(AdditionDoubleMatchGroup().Recalculate(doubles), 5.5);
    EXPECT_EQ(MultiplicationMatchGroup().Recalculate(doubles), 7.0);

    IntValue x(INT_MAX), y(1);
    std::vector<Pelm::Common::Values::IValue<int>*> ints{&x, &y};
    EXPECT_EQ(AdditionIntMatchGroup().Recalculate(ints), INT_MAX) << "a sum past the int range saturates";
}

TEST(IntValueGroupTest, RaisesOnlyWhenTheSumChanges) {
    IntValue a(2), b(3);
    PelmLibrary::IntValueGroup group(std::make_unique<AdditionIntMatchGroup>());
    ValueRecorder<int> changes(group.ValueChanged());
    // Recalculating only on the second Add yields one event with 5 instead of a first one with the
    // partial sum 2.
    group.Add(a, false).Add(b, true);
    EXPECT_EQ(group.Value(), 5);

    a.SetValue(2);  // member raised, sum unchanged
    a.Add(1);
    b.Add(-1);  // back to 5
    EXPECT_EQ(changes.values, (std::vector<int>{5, 6, 5}));
}

TEST(LongValueGroupTest, ProductOfMembers) {
    struct Case {
        std::vector<std::int64_t> members;
        std::int64_t product;
    };
    // An empty group reports 0, not the neutral 1 of a product, and a single 0 member makes the
    // whole product 0.
    const std::vector<Case> cases{
        {{}, 0},
        {{5}, 5},
        {{5, 0}, 0},
        {{-4, 3}, -12},
        {{INT64_MAX, 2}, INT64_MAX},  // saturates
    };
    for (const auto& c : cases) {
        // Holding the members by unique_ptr keeps their addresses stable when the vector grows,
        // and declaring the vector before the group makes the group go first on destruction.
        std::vector<std::unique_ptr<PelmLibrary::LongSettableValue>> values;
        PelmLibrary::LongValueGroup group;
        for (auto m : c.members) {
            values.push_back(std::make_unique<PelmLibrary::LongSettableValue>(m));
            group.Add(*values.back());
        }
        EXPECT_EQ(group.Value(), c.product) << "members: " << c.members.size();
    }
}

TEST(LongValueGroupTest, RaisesOnlyWhenTheProductChangesAndFollowsIntMembers) {
    PelmLibrary::LongSettableValue count(10);
    IntValue power(2);
    PelmLibrary::LongValueGroup group;
    ValueRecorder<std::int64_t> changes(group.ValueChanged());
    // Add takes no flag here and recalculates at once, which is why the recorder sees 10 for the
    // first member alone and then 10 * 2 = 20.
    group.Add(count);
    group.Add(power);
    EXPECT_EQ(group.Value(), 20);

    count.Set(10);  // product unchanged
    power.Set(3);
    EXPECT_EQ(changes.values, (std::vector<std::int64_t>{10, 20, 30}));
}
