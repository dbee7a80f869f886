/*
 * Pins down how boosters, groups of boosters and the adapters around them pass on changes of value
 * and activity. A group follows its members and recomputes when one of them changes, and it can be
 * a member of another group in turn. Recorders keep the exact sequence of raises, so a missing or
 * extra event fails a test just as a wrong number does. Handler counts show that a follower lets
 * go of what it followed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/EventRecorder.h"
#include "framework/library/Booster.h"
#include "framework/library/BoosterGroup.h"
#include "framework/library/FoldingBoosterGroup.h"
#include "framework/library/IncrementalBooster.h"
#include "framework/library/VariableBooster.h"
#include "framework/values/Level.h"
#include "framework/values/increments/PowerIncrement.h"

using namespace PelmLibrary;

// There is no comparison with the old state: writing 2 over 2, or true over true, is recorded like
// a real change.
TEST(LibraryBoosterTest, EveryWriteRaisesEvenWhenEqual) {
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

// The sum starts from 1, so adding 0.25 gives 1.25 and switching the bonus off brings it back to
// 1.
TEST(LibraryFoldingBoosterGroupTest, DefaultGroupStartsAtOneAndSumsActiveMembers) {
    FoldingBoosterGroup group;
    EXPECT_EQ(group.Value(), 1);
    ValueRecorder<double> changes(group.ValueChanged());

    Booster bonus(0.25, true);
    group.Add(bonus);
    bonus.SetActive(false);
    bonus.SetValue(5);  // inactive, but still a recompute that raises
    EXPECT_EQ(changes.values, (std::vector<double>{1.25, 1, 1}));
}

// The seed takes the place of the default 1 as the starting term, which gives 0 + 0.5. It is
// passed in inactive, and the group's constructor switches it on.
TEST(LibraryFoldingBoosterGroupTest, SeededGroupActivatesItsSeed) {
    Booster seed(0, false);
    ValueRecorder<bool> seedFlags(seed.ActiveChanged());
    FoldingBoosterGroup group(seed);
    EXPECT_EQ(seedFlags.values, std::vector<bool>{true});
    EXPECT_EQ(group.Value(), 0);

    Booster bonus(0.5, true);
    group.Add(bonus);
    EXPECT_EQ(group.Value(), 0.5);
}

// 2 x 1.5 makes 3; the inactive 10 is left out and does not turn the product into 30.
TEST(LibraryBoosterGroupTest, ProductOfActiveMembersOneWithNone) {
    BoosterGroup group;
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
    group.Remove(two);
    two.SetValue(100);  // no longer followed
    EXPECT_EQ(changes.values, std::vector<double>{1.5});
}

// The sum is 1 + 2 + 2 = 5 and the product 2 x 2 = 4. After one removal the other entry still
// counts, which leaves 3 and 2.
TEST(LibraryBoosterGroupTest, DuplicatesCountTwiceAndRemoveTakesOneOccurrence) {
    FoldingBoosterGroup folding;
    BoosterGroup product;
    Booster member(2, true);
    for (IBoosterGroup* group : std::vector<IBoosterGroup*>{&folding, &product}) {
        group->Add(member);
        group->Add(member);
    }
    EXPECT_EQ(folding.Value(), 5);
    EXPECT_EQ(product.Value(), 4);

    folding.Remove(member);
    product.Remove(member);
    EXPECT_EQ(folding.Value(), 3);
    EXPECT_EQ(product.Value(), 2);
}

// A group's value comes from its members alone, so writing 42 to it is dropped without an event.
// Its flag does accept writes and raises on both of them, though the second changes nothing, and
// the group's own value stays 1 while it is inactive.
TEST(LibraryBoosterGroupTest, OwnFlagAndValueWritesDoNotChangeTheValue) {
    FoldingBoosterGroup folding;
    BoosterGroup product;
    for (IBoosterGroup* group : std::vector<IBoosterGroup*>{&folding, &product}) {
        ValueRecorder<double> values(group->ValueChanged());
        ValueRecorder<bool> flags(group->ActiveChanged());
        group->SetValue(42);
        group->SetActive(false);
        group->SetActive(false);
        EXPECT_EQ(group->Value(), 1);
        EXPECT_EQ(values.Count(), 0u);
        EXPECT_EQ(flags.values, (std::vector<bool>{false, false}));
    }
}

// The bonus lifts the inner sum to 1.5, and the outer product follows to 2 x 1.5 = 3 without being
// touched itself.
TEST(LibraryBoosterGroupTest, NestedGroupsRecomputeThroughTheChain) {
    FoldingBoosterGroup inner;  // 1
    BoosterGroup outer;
    Booster two(2, true);
    outer.Add(two);
    outer.Add(inner);

    Booster bonus(0.5, true);
    inner.Add(bonus);
    EXPECT_EQ(outer.Value(), 3);

    inner.SetActive(false);  // the outer group now skips the inner one
    EXPECT_EQ(outer.Value(), 2);
}

// Each group listens to the member, and the member outlives both, so their destructors have to
// disconnect from its value and its flag.
TEST(LibraryBoosterGroupTest, DestroyedGroupReleasesItsMembers) {
    Booster member(2, true);
    {
        BoosterGroup group;
        group.Add(member);
        FoldingBoosterGroup folding;
        folding.Add(member);
        EXPECT_EQ(member.ValueChanged().HandlerCount(), 2u);
    }
    EXPECT_EQ(member.ValueChanged().HandlerCount(), 0u);
    EXPECT_EQ(member.ActiveChanged().HandlerCount(), 0u);
    // A handler left behind would run here against a destroyed group.
    member.SetValue(3);
}

TEST(LibraryVariableBoosterTest, MirrorsTheValueAndStaysActive) {
    Booster first(3, false);
    VariableBooster variable(first);
    EXPECT_EQ(variable.Value(), 3);
    EXPECT_TRUE(variable.IsActive()) << "the mirrored flag plays no part";

    ValueRecorder<double> changes(variable.ValueChanged());
    first.SetValue(3);
    first.SetValue(4);

    Booster second(7, true);
    // Switching the source raises at once with the new value, which is where the 7 comes from, and
    // drops the connection to the old one.
    variable.SetBooster(second);
    first.SetValue(100);  // no longer followed
    second.SetValue(8);
    EXPECT_EQ(changes.values, (std::vector<double>{3, 4, 7, 8}));
    EXPECT_EQ(first.ValueChanged().HandlerCount(), 0u);
}

// The value tracks the level even while the booster is inactive: it goes from 2 to 8, yet the
// group stays at 1 until activation makes it 1 + 8 = 9.
TEST(LibraryIncrementalBoosterTest, FollowsTheIncrementActiveOrNot) {
    Game::Level level(1, 10);
    Game::PowerIncrement bonus(level, 2, 2);
    IncrementalBooster booster(bonus);
    EXPECT_EQ(booster.Value(), 2);
    EXPECT_FALSE(booster.IsActive());

    FoldingBoosterGroup group;
    group.Add(booster);
    EXPECT_EQ(group.Value(), 1) << "inactive until its owner activates it";

    level.SetValue(3);
    EXPECT_EQ(booster.Value(), 8);
    booster.SetActive(true);
    EXPECT_EQ(group.Value(), 9);
}

TEST(LibraryIncrementalBoosterTest, DestructionReleasesTheIncrement) {
    Game::Level level(1, 10);
    Game::PowerIncrement bonus(level, 2, 2);
    { IncrementalBooster booster(bonus); }
    EXPECT_EQ(bonus.ValueChanged().HandlerCount(), 0u);
    // The increment still reacts to its level after the booster is gone, so this write would reach
    // a handler that had not been removed.
    level.SetValue(2);
}
