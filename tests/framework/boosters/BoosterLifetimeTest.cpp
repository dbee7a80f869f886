// A booster destroyed while groups hold it leaves them, whatever the order in
// which the owners go (the sanitizer build reads any freed member).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/boosters/TestedBoosterFamilies.h"

BOOSTER_FAMILY_SUITE(BoosterLifetimeTest);

TYPED_TEST(BoosterLifetimeTest, ADestroyedBoosterLeavesEveryGroupHoldingIt) {
    typename TypeParam::FoldingGroup sum;
    typename TypeParam::MultiplyGroup product;
    auto bonus = std::make_unique<typename TypeParam::Booster>(2, true);
    sum.Add(*bonus);
    sum.Add(*bonus);  // twice: counts twice, and leaves twice
    product.Add(*bonus);
    EXPECT_EQ(sum.Value(), 5);
    EXPECT_EQ(product.Value(), 2);
    ValueRecorder<double> sums(sum.ValueChanged());

    bonus.reset();
    EXPECT_EQ(sum.Value(), 1);
    EXPECT_EQ(product.Value(), 1);
    EXPECT_EQ(sums.values.back(), 1);

    // The groups go on working with the members that remain.
    typename TypeParam::Booster other(0.5, true);
    sum.Add(other);
    other.SetValue(0.75);
    EXPECT_EQ(sum.Value(), 1.75);
}

TYPED_TEST(BoosterLifetimeTest, ADestroyedGroupLeavesTheGroupHoldingIt) {
    typename TypeParam::FoldingGroup outer;
    typename TypeParam::Booster leaf(3, true);
    {
        typename TypeParam::MultiplyGroup inner;
        inner.Add(leaf);
        outer.Add(inner);
        EXPECT_EQ(outer.Value(), 4);
    }
    EXPECT_EQ(outer.Value(), 1);
    leaf.SetValue(5);  // the inner group is gone: nothing reaches the outer one
    EXPECT_EQ(outer.Value(), 1);
}

TYPED_TEST(BoosterLifetimeTest, AGroupMayGoBeforeItsMembersAndAMemberBeforeItsGroup) {
    auto leaf = std::make_unique<typename TypeParam::Booster>(2, true);
    auto inner = std::make_unique<typename TypeParam::FoldingGroup>();
    auto outer = std::make_unique<typename TypeParam::MultiplyGroup>();
    inner->Add(*leaf);
    outer->Add(*inner);
    EXPECT_EQ(outer->Value(), 3);
    inner.reset();  // the middle of the chain first
    EXPECT_EQ(outer->Value(), 1);
    leaf->SetValue(4);
    outer.reset();
    leaf.reset();
}

TYPED_TEST(BoosterLifetimeTest, ABoosterDestroyedDuringARecomputeLeavesSafely) {
    typename TypeParam::FoldingGroup group;
    typename TypeParam::Booster trigger(1, true);
    auto doomed = std::make_unique<typename TypeParam::Booster>(10, true);
    group.Add(trigger);
    group.Add(*doomed);
    // A listener of the group's recompute destroys a member of that group.
    const Pelm::ScopedConnection connection = group.ValueChanged().Subscribe([&](double) {
        if (trigger.Value() > 1) doomed.reset();
    });
    trigger.SetValue(2);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(group.Value(), 3);
}
