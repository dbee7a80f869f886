#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/boosters/Booster.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/boosters/VariableBooster.h"

using namespace Game;

TEST(BoosterTest, EveryWriteRaisesEvenWhenEqual) {
    Booster booster(2, true);
    ValueRecorder<double> values(booster.ValueChanged());
    ValueRecorder<bool> flags(booster.ActiveChanged());

    booster.SetValue(2);
    booster.SetActive(true);
    booster.SetActive(false);
    EXPECT_EQ(values.values, std::vector<double>{2});
    EXPECT_EQ(flags.values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(booster.IsActive());
}

TEST(FoldingBoosterGroupTest, DefaultGroupStartsAtOneAndSumsActiveMembers) {
    FoldingBoosterGroup group;
    EXPECT_EQ(group.Value(), 1);
    ValueRecorder<double> changes(group.ValueChanged());

    Booster bonus(0.25, true);
    group.Add(bonus);
    EXPECT_EQ(changes.values, std::vector<double>{1.25});

    bonus.SetActive(false);
    EXPECT_EQ(group.Value(), 1);
    bonus.SetValue(5);  // inactive, but still a recompute that raises
    EXPECT_EQ(changes.values, (std::vector<double>{1.25, 1, 1}));
}

TEST(FoldingBoosterGroupTest, SeededGroupActivatesItsSeed) {
    Booster seed(0, false);
    FoldingBoosterGroup group(seed);
    EXPECT_TRUE(seed.IsActive());
    EXPECT_EQ(group.Value(), 0);

    FoldingBoosterGroup owning(std::make_unique<Booster>(0.5, false));
    EXPECT_EQ(owning.Value(), 0.5);
}

TEST(FoldingBoosterGroupTest, DuplicatesCountTwiceAndRemoveTakesOneOccurrence) {
    FoldingBoosterGroup group;
    Booster bonus(0.5, true);
    group.Add(bonus);
    group.Add(bonus);
    EXPECT_EQ(group.Value(), 2);

    group.Remove(bonus);
    EXPECT_EQ(group.Value(), 1.5);
    ValueRecorder<double> changes(group.ValueChanged());
    bonus.SetValue(1);  // still a member once
    EXPECT_EQ(changes.values, std::vector<double>{2});

    group.Remove(bonus);
    bonus.SetValue(3);
    EXPECT_EQ(changes.values, (std::vector<double>{2, 1})) << "a removed member no longer reaches the group";
}

TEST(MultiplyBoosterGroupTest, ProductOfActiveMembers) {
    MultiplyBoosterGroup group;
    EXPECT_EQ(group.Value(), 1);

    Booster two(2, true), oneHalf(1.5, true), off(10, false);
    group.Add(two);
    group.Add(oneHalf);
    group.Add(off);
    EXPECT_EQ(group.Value(), 3);

    ValueRecorder<double> changes(group.ValueChanged());
    Booster stranger(4, true);
    group.Remove(stranger);
    EXPECT_EQ(changes.Count(), 0u) << "removing a non-member raises nothing";
}

TEST(BoosterGroupTest, OwnFlagAndValueWritesDoNotChangeTheValue) {
    FoldingBoosterGroup folding;
    MultiplyBoosterGroup multiply;
    for (IBoosterGroup* group : std::vector<IBoosterGroup*>{&folding, &multiply}) {
        ValueRecorder<double> values(group->ValueChanged());
        ValueRecorder<bool> flags(group->ActiveChanged());
        group->SetValue(42);
        group->SetActive(false);
        group->SetActive(false);
        EXPECT_EQ(group->Value(), 1);
        EXPECT_EQ(values.Count(), 0u);
        EXPECT_EQ(flags.values, (std::vector<bool>{false, false}));
        EXPECT_FALSE(group->IsActive());
    }
}

TEST(BoosterGroupTest, NestedGroupsRecomputeThroughTheChain) {
    FoldingBoosterGroup inner;  // 1
    MultiplyBoosterGroup outer;
    Booster two(2, true);
    outer.Add(two);
    outer.Add(inner);
    EXPECT_EQ(outer.Value(), 2);

    Booster bonus(0.5, true);
    inner.Add(bonus);
    EXPECT_EQ(outer.Value(), 3);

    inner.SetActive(false);  // the outer group now skips the inner one
    EXPECT_EQ(outer.Value(), 2);
}

TEST(BoosterGroupTest, EqualValueWriteStillRecomputesEveryHoldingGroup) {
    Booster shared(0.5, true);
    FoldingBoosterGroup a;
    MultiplyBoosterGroup b;
    a.Add(shared);
    b.Add(shared);
    ValueRecorder<double> aChanges(a.ValueChanged());
    ValueRecorder<double> bChanges(b.ValueChanged());

    shared.SetValue(0.5);
    EXPECT_EQ(aChanges.values, std::vector<double>{1.5});
    EXPECT_EQ(bChanges.values, std::vector<double>{0.5});
}

TEST(BoosterGroupTest, DestroyedGroupReleasesItsMembers) {
    Booster member(2, true);
    {
        MultiplyBoosterGroup group;
        group.Add(member);
        EXPECT_EQ(member.ValueChanged().HandlerCount(), 1u);
    }
    EXPECT_EQ(member.ValueChanged().HandlerCount(), 0u);
    EXPECT_EQ(member.ActiveChanged().HandlerCount(), 0u);
    member.SetValue(3);
}

TEST(VariableBoosterTest, MirrorsTheValueAndStaysActive) {
    Booster first(3, false);
    VariableBooster variable(first);
    EXPECT_EQ(variable.Value(), 3);
    EXPECT_TRUE(variable.IsActive()) << "the mirrored flag plays no part";

    ValueRecorder<double> changes(variable.ValueChanged());
    first.SetValue(3);
    first.SetValue(4);

    Booster second(7, true);
    variable.SetBooster(second);
    first.SetValue(100);  // no longer followed
    second.SetValue(8);
    EXPECT_EQ(changes.values, (std::vector<double>{3, 4, 7, 8}));
    EXPECT_EQ(first.ValueChanged().HandlerCount(), 0u);
}
