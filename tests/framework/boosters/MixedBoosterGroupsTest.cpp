/*
 * Covers two groups that combine a folding (sum) group with a multiplying one. The mixed group
 * gives sum times product; the reverse one gives 1 minus that product, held at a floor of 0.01.
 * Both can build their inner groups themselves; the tests also pass in groups by reference or by
 * moved pointer, and boosters are then added through the inner groups.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/boosters/Booster.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/boosters/groups/MixedBoosterGroup.h"
#include "framework/boosters/groups/ReverseMixedBoosterGroup.h"

using namespace Pelm::Boosters::Groups;
using Game::Booster;

TEST(MixedBoosterGroupTest, SumTimesProduct) {
    MixedBoosterGroup group;
    EXPECT_EQ(group.Value(), 1);
    ValueRecorder<double> changes(group.ValueChanged());

    Booster half(0.5, true), two(2, true);
    group.FoldingBoosterGroup().Add(half);
    group.MultiplyBoosterGroup().Add(two);
    // One event per added booster: (1 + 0.5) x 1 = 1.5, then 1.5 x 2 = 3.
    EXPECT_EQ(changes.values, (std::vector<double>{1.5, 3}));
}

TEST(MixedBoosterGroupTest, OverTheCallersGroups) {
    Booster seed(0, false);
    // Seeding with an inactive 0 replaces the usual base of 1, so the empty sum is 0 and the mixed
    // value is 0 x 1 = 0.
    Game::FoldingBoosterGroup folding(seed);
    Game::MultiplyBoosterGroup multiply;
    MixedBoosterGroup group(folding, multiply);
    EXPECT_EQ(group.Value(), 0);
    Booster bonus(0.25, true);
    folding.Add(bonus);
    EXPECT_EQ(group.Value(), 0.25);
    EXPECT_EQ(&group.FoldingBoosterGroup(), &folding);
}

TEST(ReverseMixedBoosterGroupTest, ReductionFactorWithAFloor) {
    struct Case {
        std::vector<double> folding;  // added to a folding group seeded with 0
        std::vector<double> multiply;
        double factor;
    };
    // The factor is 1 - sum x product. With 0.2 and 0.5 it is 1 - 0.1 = 0.9; with 0.5 and 2 it
    // would be 0, so the floor gives 0.01. A negative bonus raises it above 1, as -0.5 gives 1.5.
    const std::vector<Case> cases{
        {{}, {}, 1},
        {{0.1, 0.2}, {}, 0.7},
        {{0.6, 0.6}, {}, 0.01},
        {{0.99}, {}, 0.01},
        {{0.5}, {2}, 0.01},
        {{0.2}, {0.5}, 0.9},
        {{-0.5}, {}, 1.5},
    };
    for (const auto& c : cases) {
        auto folding = std::make_unique<Game::FoldingBoosterGroup>(std::make_unique<Booster>(0, false));
        auto multiply = std::make_unique<Game::MultiplyBoosterGroup>();
        ReverseMixedBoosterGroup group(std::move(folding), std::move(multiply));
        // Boosters are added by reference, so they live on the heap, where their addresses stay
        // fixed while this vector grows.
        std::vector<std::unique_ptr<Booster>> boosters;
        for (double v : c.folding) {
            boosters.push_back(std::make_unique<Booster>(v, true));
            group.FoldingBoosterGroup().Add(*boosters.back());
        }
        for (double v : c.multiply) {
            boosters.push_back(std::make_unique<Booster>(v, true));
            group.MultiplyBoosterGroup().Add(*boosters.back());
        }
        EXPECT_NEAR(group.Value(), c.factor, 1e-12) << c.folding.size() << " folding members";
    }
}

TEST(ReverseMixedBoosterGroupTest, DefaultInnerGroupsGiveTheFloor) {
    ReverseMixedBoosterGroup group;
    // A default folding group starts at 1, not 0, so 1 - 1 x 1 = 0 falls to the floor.
    EXPECT_NEAR(group.Value(), 0.01, 1e-12);
}

TEST(MixedBoosterGroupTest, BoosterWritesDoNothingButThePropertySetterRaises) {
    MixedBoosterGroup group;
    ValueRecorder<double> values(group.ValueChanged());
    ValueRecorder<bool> flags(group.ActiveChanged());
    group.SetValue(10);
    group.SetActive(false);
    EXPECT_TRUE(group.IsActive());
    group.SetIsActive(true);
    group.SetIsActive(false);
    EXPECT_EQ(values.Count(), 0u);
    // Setting true raises an event although IsActive already reads true.
    EXPECT_EQ(flags.values, (std::vector<bool>{true, false}));
    EXPECT_EQ(group.Value(), 1);
}

TEST(MixedBoosterGroupTest, DestructionReleasesTheCallersGroups) {
    Game::FoldingBoosterGroup folding;
    Game::MultiplyBoosterGroup multiply;
    { MixedBoosterGroup group(folding, multiply); }
    // The caller's groups outlive the mixed group, so its destructor has to take its handlers off
    // both.
    EXPECT_EQ(folding.ValueChanged().HandlerCount(), 0u);
    EXPECT_EQ(multiply.ValueChanged().HandlerCount(), 0u);
}
