/*
 * Checks the arithmetic and the events of boosters and booster groups; the typed tests run once
 * for each family that BOOSTER_FAMILY_SUITE supplies as TypeParam. A folding group adds its active
 * members to a starting 1, a multiply group takes their product, and both follow their members'
 * events and raise after each recompute. A group is itself a booster, so groups nest. Recorders
 * are attached after the setup where only later raises matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/boosters/TestedBoosterFamilies.h"

BOOSTER_FAMILY_SUITE(BoosterTest);

TYPED_TEST(BoosterTest, EveryWriteRaisesEvenWhenEqual) {
    typename TypeParam::Booster booster(2, true);
    ValueRecorder<double> values(booster.ValueChanged());
    ValueRecorder<bool> flags(booster.ActiveChanged());

    // Both this write and the next repeat the current state, and each still raises; nothing is
    // filtered by comparing old and new.
    booster.SetValue(2);
    booster.SetActive(true);
    booster.SetActive(false);
    EXPECT_EQ(values.values, std::vector<double>{2});
    EXPECT_EQ(flags.values, (std::vector<bool>{true, false}));
    EXPECT_FALSE(booster.IsActive());
}

BOOSTER_FAMILY_SUITE(FoldingBoosterGroupTest);

TYPED_TEST(FoldingBoosterGroupTest, DefaultGroupStartsAtOneAndSumsActiveMembers) {
    typename TypeParam::FoldingGroup group;
    EXPECT_EQ(group.Value(), 1);
    ValueRecorder<double> changes(group.ValueChanged());

    typename TypeParam::Booster bonus(0.25, true);
    // Adding a member recomputes and raises at once: 1 + 0.25 = 1.25.
    group.Add(bonus);
    EXPECT_EQ(changes.values, std::vector<double>{1.25});

    bonus.SetActive(false);
    EXPECT_EQ(group.Value(), 1);
    bonus.SetValue(5);  // inactive, but still a recompute that raises
    EXPECT_EQ(changes.values, (std::vector<double>{1.25, 1, 1}));
}

TYPED_TEST(FoldingBoosterGroupTest, SeededGroupActivatesItsSeed) {
    typename TypeParam::Booster seed(0, false);
    // Attached before the group is built, since it is the group's constructor that switches the
    // seed on.
    ValueRecorder<bool> seedFlags(seed.ActiveChanged());
    typename TypeParam::FoldingGroup group(seed);
    EXPECT_TRUE(seed.IsActive());
    EXPECT_EQ(seedFlags.values, std::vector<bool>{true});
    // The seed takes the place of the starting 1: the sum begins at 0, and the bonus below makes
    // it 0.5, not 1.5.
    EXPECT_EQ(group.Value(), 0);

    typename TypeParam::Booster bonus(0.5, true);
    group.Add(bonus);
    EXPECT_EQ(group.Value(), 0.5);
}

TYPED_TEST(FoldingBoosterGroupTest, DuplicatesCountTwiceAndRemoveTakesOneOccurrence) {
    typename TypeParam::FoldingGroup group;
    typename TypeParam::Booster bonus(0.5, true);
    // Each Add counts separately: 1 + 0.5 + 0.5 = 2, and taking one occurrence away leaves 1.5.
    group.Add(bonus);
    group.Add(bonus);
    EXPECT_EQ(group.Value(), 2);

    group.Remove(bonus);
    EXPECT_EQ(group.Value(), 1.5);
    ValueRecorder<double> changes(group.ValueChanged());
    bonus.SetValue(1);  // still a member once
    EXPECT_EQ(changes.values, std::vector<double>{2});

    // Removing the last occurrence raises once more with 1; the write of 3 after it adds no entry.
    group.Remove(bonus);
    bonus.SetValue(3);
    EXPECT_EQ(changes.values, (std::vector<double>{2, 1})) << "a removed member no longer reaches the group";
}

// Only the game's group can be handed its seed.
TEST(FoldingBoosterGroupTest, GameGroupCanOwnItsSeed) {
    // The seed is handed over inactive, and a value of 0.5 shows that an owned seed is switched on
    // as well.
    Game::FoldingBoosterGroup owning(std::make_unique<Game::Booster>(0.5, false));
    EXPECT_EQ(owning.Value(), 0.5);

    // A null seed is refused at construction.
    EXPECT_THROW(Game::FoldingBoosterGroup{std::unique_ptr<Game::Booster>{}}, std::invalid_argument);
}

BOOSTER_FAMILY_SUITE(MultiplyBoosterGroupTest);

TYPED_TEST(MultiplyBoosterGroupTest, ProductOfActiveMembersOneWithNone) {
    typename TypeParam::MultiplyGroup group;
    EXPECT_EQ(group.Value(), 1);

    // 2 x 1.5 = 3. The inactive 10 is left out; counted, it would give 30.
    typename TypeParam::Booster two(2, true), oneHalf(1.5, true), off(10, false);
    group.Add(two);
    group.Add(oneHalf);
    group.Add(off);
    EXPECT_EQ(group.Value(), 3);

    ValueRecorder<double> changes(group.ValueChanged());
    typename TypeParam::Booster stranger(4, true);
    group.Remove(stranger);
    EXPECT_EQ(changes.Count(), 0u) << "removing a non-member raises nothing";
    // This removal gives the single entry 1.5; the write of 100 must not add another.
    group.Remove(two);
    two.SetValue(100);  // no longer followed
    EXPECT_EQ(changes.values, std::vector<double>{1.5});
}

BOOSTER_FAMILY_SUITE(BoosterGroupTest);

TYPED_TEST(BoosterGroupTest, DuplicatesCountTwiceAndRemoveTakesOneOccurrence) {
    typename TypeParam::FoldingGroup folding;
    typename TypeParam::MultiplyGroup product;
    typename TypeParam::Booster member(2, true);
    // Goes through the common interface, so that both kinds of group are held to the same rule.
    for (typename TypeParam::IBoosterGroup* group :
         std::vector<typename TypeParam::IBoosterGroup*>{&folding, &product}) {
        group->Add(member);
        group->Add(member);
    }
    // The sum is 1 + 2 + 2 = 5 and the product 2 x 2 = 4; with one occurrence removed they are 3
    // and 2.
    EXPECT_EQ(folding.Value(), 5);
    EXPECT_EQ(product.Value(), 4);

    folding.Remove(member);
    product.Remove(member);
    EXPECT_EQ(folding.Value(), 3);
    EXPECT_EQ(product.Value(), 2);
}

TYPED_TEST(BoosterGroupTest, OwnFlagAndValueWritesDoNotChangeTheValue) {
    typename TypeParam::FoldingGroup folding;
    typename TypeParam::MultiplyGroup multiply;
    for (typename TypeParam::IBoosterGroup* group :
         std::vector<typename TypeParam::IBoosterGroup*>{&folding, &multiply}) {
        ValueRecorder<double> values(group->ValueChanged());
        ValueRecorder<bool> flags(group->ActiveChanged());
        // A group's value comes from its members alone, so a write to it is ignored without a
        // raise. Its flag can be written and raises even when equal, but matters only to a group
        // that holds this one.
        group->SetValue(42);
        group->SetActive(false);
        group->SetActive(false);
        EXPECT_EQ(group->Value(), 1);
        EXPECT_EQ(values.Count(), 0u);
        EXPECT_EQ(flags.values, (std::vector<bool>{false, false}));
        EXPECT_FALSE(group->IsActive());
    }
}

TYPED_TEST(BoosterGroupTest, NestedGroupsRecomputeThroughTheChain) {
    typename TypeParam::FoldingGroup inner;  // 1
    typename TypeParam::MultiplyGroup outer;
    typename TypeParam::Booster two(2, true);
    outer.Add(two);
    outer.Add(inner);
    EXPECT_EQ(outer.Value(), 2);

    typename TypeParam::Booster bonus(0.5, true);
    // The change climbs one level at a time: the inner group becomes 1.5 and raises, and the outer
    // one recomputes 2 x 1.5 = 3.
    inner.Add(bonus);
    EXPECT_EQ(outer.Value(), 3);

    inner.SetActive(false);  // the outer group now skips the inner one
    EXPECT_EQ(outer.Value(), 2);
}

TYPED_TEST(BoosterGroupTest, EqualValueWriteStillRecomputesEveryHoldingGroup) {
    typename TypeParam::Booster shared(0.5, true);
    typename TypeParam::FoldingGroup a;
    typename TypeParam::MultiplyGroup b;
    a.Add(shared);
    b.Add(shared);
    ValueRecorder<double> aChanges(a.ValueChanged());
    ValueRecorder<double> bChanges(b.ValueChanged());

    // The value is the one it already has, yet both groups raise: 1 + 0.5 for the sum and 0.5 for
    // the product.
    shared.SetValue(0.5);
    EXPECT_EQ(aChanges.values, std::vector<double>{1.5});
    EXPECT_EQ(bChanges.values, std::vector<double>{0.5});
}

TYPED_TEST(BoosterGroupTest, DestroyedGroupReleasesItsMembers) {
    typename TypeParam::Booster member(2, true);
    {
        typename TypeParam::MultiplyGroup group;
        group.Add(member);
        // One handler for each group on the member's event. The counts must return to 0 when the
        // groups go out of scope.
        EXPECT_EQ(member.ValueChanged().HandlerCount(), 1u);
        typename TypeParam::FoldingGroup folding;
        folding.Add(member);
        EXPECT_EQ(member.ValueChanged().HandlerCount(), 2u);
    }
    EXPECT_EQ(member.ValueChanged().HandlerCount(), 0u);
    EXPECT_EQ(member.ActiveChanged().HandlerCount(), 0u);
    // A handler left behind would be called here on a destroyed group.
    member.SetValue(3);
}

BOOSTER_FAMILY_SUITE(VariableBoosterTest);

TYPED_TEST(VariableBoosterTest, MirrorsTheValueAndStaysActive) {
    // Created inactive on purpose, to show that the variable booster takes over the value but not
    // the flag.
    typename TypeParam::Booster first(3, false);
    typename TypeParam::VariableBooster variable(first);
    EXPECT_EQ(variable.Value(), 3);
    EXPECT_TRUE(variable.IsActive()) << "the mirrored flag plays no part";

    ValueRecorder<double> changes(variable.ValueChanged());
    first.SetValue(3);
    first.SetValue(4);

    typename TypeParam::Booster second(7, true);
    // Switching the source raises with the new value, 7, and drops the handler on the old booster.
    // The list below therefore holds 3 and 4 from the first, then 7 and 8, but no 100.
    variable.SetBooster(second);
    first.SetValue(100);  // no longer followed
    second.SetValue(8);
    EXPECT_EQ(changes.values, (std::vector<double>{3, 4, 7, 8}));
    EXPECT_EQ(first.ValueChanged().HandlerCount(), 0u);
}
