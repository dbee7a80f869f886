// Prestige: levels as loaded, progress from production scaled by the bonus,
// one level per filled progress, reward levels that keep the progress, and
// taking a prestige multiplying every sell price.
#include <gtest/gtest.h>

#include <limits>

#include "framework/boosters/Booster.h"
#include "game/model/economy/island/RegionFixture.h"

namespace {

using Game::Data::PrestigeData;

// Drives a prestige through loading, production, reward levels and Accrue, over the small island
// of RegionTest. Two levels are at play: filled progress and rewards raise the accumulated one,
// and Accrue copies it into the current one, which sets the sell prices. The target follows the
// accumulated level as base + increase x (level - 1), so 1,000 and 500 give 2,500 at level 4.
// Production reaches the progress through the warehouse when Tick completes a batch.
class PrestigeTest : public IsleTest::RegionTest {
protected:
    // Region 1 working at a level: each 10 s batch makes 10 x level units.
    IsleTest::SmallIsland& Producing(int level, PrestigeData prestige, int progress = 1000,
                                     int increase = 500) {
        // Both products exist, but only region 1 is saved open, so the expected progress comes
        // from product 1 alone.
        auto& built = BuildIsland(Products(2), {OpenRegion(1, level)}, prestige, 30,
                                  PrestigeConfig(progress, increase));
        built.Product(1).SetIsResearched(true);
        built.Product(1).SetIsOpen(true);
        return built;
    }
    static std::int64_t Current(Game::Prestige& p) { return p.Progress().Current().Value(); }
    static std::int64_t Target(Game::Prestige& p) { return p.Progress().Target().Value(); }
    static int Accumulated(Game::Prestige& p) { return p.AccumulatedPrestige().Level().Value(); }
};

TEST_F(PrestigeTest, SavedLevelsLoadAtLeastOneAndNeverBelowTheCurrentLevel) {
    struct Case {
        PrestigeData saved;
        int level, accumulated;
        std::int64_t target;
    };
    // Levels below 1 load as 1, and an accumulated level below the current one is raised to it:
    // 4/2 loads as 4/4, with the target 1,000 + 500 x 3 = 2,500. For 2/5 the accumulated 5 sets
    // the target, 1,000 + 500 x 4 = 3,000. The saved progress stays as it is, since it is below
    // the target in these rows.
    for (const Case& c :
         {Case{{0, 0, 0}, 1, 1, 1000}, Case{{1, 1, 0}, 1, 1, 1000}, Case{{4, 2, 0}, 4, 4, 2500},
          Case{{2, 5, 30}, 2, 5, 3000}, Case{{-3, -1, 0}, 1, 1, 1000}}) {
        SCOPED_TRACE(testing::Message() << c.saved.Level << "/" << c.saved.AccumulatedLevel);
        auto& prestige = *BuildIsland(Products(1), {}, c.saved).prestige;
        EXPECT_EQ(prestige.CurrentPrestige().Level().Value(), c.level);
        EXPECT_EQ(Accumulated(prestige), c.accumulated);
        EXPECT_EQ(Target(prestige), c.target);
        EXPECT_EQ(Current(prestige), c.saved.Progress);
        const auto data = prestige.GetData();
        EXPECT_EQ(data.Level, c.level);
        EXPECT_EQ(data.AccumulatedLevel, c.accumulated);
    }
}

TEST_F(PrestigeTest, ASavedProgressAtItsTargetCompletesALevelAtLoad) {
    // Progress equal to the target already counts as full: 1,000 of 1,000 gives level 2, progress
    // 0 and the next target 1,500.
    auto& prestige = *BuildIsland(Products(1), {}, {1, 1, 1000}).prestige;
    EXPECT_EQ(Accumulated(prestige), 2);
    EXPECT_EQ(Current(prestige), 0);
    EXPECT_EQ(Target(prestige), 1500);
}

TEST_F(PrestigeTest, ProducedUnitsFillTheProgressAndOneBatchCompletesAtMostOneLevel) {
    // Accumulated 3: target 1,000 + 500 x 2.
    auto& built = Producing(30, {1, 3, 1900});
    auto& prestige = *built.prestige;
    ASSERT_EQ(Target(prestige), 2000);
    // 1,900 + 300 = 2,200 passes the target of 2,000, and the 200 left over are not carried into
    // level 4.
    Tick(10);  // a batch of 300 units
    EXPECT_EQ(Accumulated(prestige), 4);
    EXPECT_EQ(Current(prestige), 0);  // what exceeded the target is lost
    EXPECT_EQ(Target(prestige), 2500);
    Tick(10);
    EXPECT_EQ(Current(prestige), 300);
    EXPECT_EQ(prestige.CurrentPrestige().Level().Value(), 1);  // only taking a prestige moves it
}

TEST_F(PrestigeTest, TheBonusScalesEachBatchAndTheResultIsCutToAWholeNumber) {
    struct Case {
        double bonus;
        int level;
        std::int64_t expected;
    };
    // Batches of 10 x level units.
    for (const Case& c : {Case{1.5, 1, 15}, Case{0.07, 1, 0}, Case{1.05, 7, 73}, Case{2, 3, 60}}) {
        SCOPED_TRACE(c.bonus);
        // A target of 1,000,000 is far beyond these batches, so no level completes and the
        // progress shows the scaled batch itself.
        auto& built = Producing(c.level, {}, 1000000);
        Game::Booster bonus(c.bonus, true);
        built.prestige->Bonus().Add(bonus);
        Tick(10);
        EXPECT_EQ(Current(*built.prestige), c.expected);
        // The booster is local to this pass, so it leaves the group before it goes out of scope.
        built.prestige->Bonus().Remove(bonus);
    }
}

TEST_F(PrestigeTest, AHugeBatchCountsAsTheLargestWholeNumberAndCompletesOneLevel) {
    // The target is the largest int, and 10 units x 1e12 lie far above it. The batch has to be
    // limited before it becomes a whole number, and must still fill the target just once.
    auto& built = Producing(1, {}, std::numeric_limits<int>::max(), 10);
    Game::Booster bonus(1e12, true);
    built.prestige->Bonus().Add(bonus);
    Tick(10);
    EXPECT_EQ(Accumulated(*built.prestige), 2);
    EXPECT_EQ(Current(*built.prestige), 0);
    built.prestige->Bonus().Remove(bonus);
}

TEST_F(PrestigeTest, RewardLevelsMoveTheTargetOnceAndKeepTheProgress) {
    auto& prestige = *BuildIsland(Products(1), {}, {1, 1, 700}).prestige;
    // Two levels at once take the accumulated level from 1 to 3 and the target to 1,000 + 500 x 2
    // = 2,000; the 700 already made still count.
    prestige.AddAccumulatedPrestige(2);
    EXPECT_EQ(Accumulated(prestige), 3);
    EXPECT_EQ(Target(prestige), 2000);
    EXPECT_EQ(Current(prestige), 700);
    // Zero and negative amounts are ignored, so a reward can't lower the level or disturb the
    // progress.
    prestige.AddAccumulatedPrestige(0);
    prestige.AddAccumulatedPrestige(-5);
    EXPECT_EQ(Accumulated(prestige), 3);
    EXPECT_EQ(Current(prestige), 700);

    // Kept progress beyond the new target completes one more level.
    auto& full = *BuildIsland(Products(1), {}, {1, 1, 999}, 30, PrestigeConfig(1000, -100)).prestige;
    full.AddAccumulatedPrestige(2);  // target 800: 999 fills it
    EXPECT_EQ(Accumulated(full), 4);
    EXPECT_EQ(Current(full), 0);
}

TEST_F(PrestigeTest, TakingAPrestigeMakesTheAccumulatedLevelCurrentAndScalesEverySellPrice) {
    auto& built = BuildIsland(Products(2), {}, {1, 6, 0});
    EXPECT_DOUBLE_EQ(built.Product(1).SellPrice().Value(), 1);
    // Before this call the five levels waiting have no effect on prices. Afterwards the current
    // level 6 is five above the first, so a price of 1 becomes 1 + 0.1 x 5 = 1.5.
    built.prestige->Accrue();
    EXPECT_EQ(built.prestige->CurrentPrestige().Level().Value(), 6);
    EXPECT_EQ(Accumulated(*built.prestige), 6);
    for (int id : {1, 2}) EXPECT_DOUBLE_EQ(built.Product(id).SellPrice().Value(), 1 + 0.1 * 5) << id;
    built.prestige->Accrue();  // nothing left to take
    EXPECT_EQ(built.prestige->CurrentPrestige().Level().Value(), 6);

    // The price multiplier lasts only as long as the prestige: once it is destroyed, 1.5 falls
    // back to the base price of 1.
    built.prestige.reset();  // a prestige that goes leaves the prices alone
    EXPECT_DOUBLE_EQ(built.Product(2).SellPrice().Value(), 1);
}

}  // namespace
