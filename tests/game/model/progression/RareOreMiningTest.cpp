// Rare-ore mining: the roll and the drop chance with the ad bonus, the mines
// following their regions across a prestige, upgrades and the speed-up.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/Drivers.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/boosters/Booster.h"
#include "framework/time/TimeFixture.h"
#include "framework/time/TimerTicker.h"
#include "game/model/ModelFixture.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/saving/StartingSavedData.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace {

using Game::BonusType;
using Game::Core::GlobalBonuses;
using namespace Game::Core::World::RareOres;

// Checks rare-ore drops and the mines that roll them, first on ore collections built from
// hand-made configs, then on a loaded model with the shipped data. The ore tests read their drop
// chance through static bonus groups that outlive a collection, so what a test adds there it also
// takes out. In the model tests a region is opened, its mine opens with it and starts a production
// timer, and the end of a cycle rolls the ores and starts the next cycle. Cycles are ended by
// virtual time or by speed-ups, and the results are read from the ore storages and the mine's
// timer.
std::shared_ptr<const Data::RareOreConfig> Ore(int id, double chance, int capacity) {
    auto config = std::make_shared<Data::RareOreConfig>();
    config->Id = id;
    config->DroppingChance = chance;
    config->StorageCapacity = capacity;
    return config;
}

class RareOreTest : public IsleTest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        // A fixed seed gives the same rolls on each run, so the statistical test below cannot pass
        // once and fail the next time.
        Engine::Random::InitState(7);
    }
};

TEST_F(RareOreTest, ARollAddsOneUnitAtMostAndNeverPastTheCapacity) {
    struct Case {
        double chance;
        int count;
        int capacity;
        int after;
    };
    const Case cases[] = {
        {1.0, 0, 5, 1},   // a chance of 1 always drops
        {2.5, 0, 5, 1},   // above 1 still one unit
        {1.0, 5, 5, 5},   // a full stock swallows the unit
        {1.0, 7, 5, 7},   // a saved count above the capacity stays as it is
        {0.0, 0, 5, 0},   // 0 drops only on r = 0 exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        RareOreState ore(Ore(1, c.chance, c.capacity), c.count);
        ore.TryToGetOre();
        EXPECT_EQ(ore.Storage().Value(), c.after);
    }
}

TEST_F(RareOreTest, AHalfChanceDropsAboutHalfTheTime) {
    // The capacity lies far above the 4000 rolls, so a full storage can never hold the count down.
    RareOreState ore(Ore(1, 0.5, 100000), 0);
    for (int i = 0; i < 4000; ++i) ore.TryToGetOre();
    // For 4000 rolls at 0.5 the standard deviation is about 32, so 150 allows for nearly five of
    // them.
    EXPECT_NEAR(ore.Storage().Value(), 2000, 150);
}

TEST_F(RareOreTest, TheChanceIsTheBaseTimesOnePlusTheGlobalGroupWithTheAdBonusInIt) {
    struct Case {
        bool adWatched;
        double otherBonus;
        double factor;
    };
    // The ad counts as +1 in the same sum as the other bonus: 1 + 1 + 0.5 = 2.5. Were the two
    // multiplied, the last case would give 2 x 1.5 = 3. For the first ore that case means 0.2 x
    // 2.5 = 0.5.
    const Case cases[] = {{false, 0, 1}, {true, 0, 2}, {false, 0.5, 1.5}, {true, 0.5, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.adWatched << " " << c.otherBonus);
        RareOreStateCollection::ResetForTests();  // each case registers its own dropping chance
        {
            // The inner block ends the collection's life before the next case resets the static
            // group.
            RareOreStateCollection ores({}, {Ore(1, 0.2, 10), Ore(2, 0.05, 10)});
            // What the bonus dispatch does once the model is built.
            RareOreStateCollection::DroppingChance().Add(GlobalBonuses::Get(BonusType::RareOreDropChance));
            Game::Booster other(c.otherBonus, true);
            GlobalBonuses::AddFoldingBooster(BonusType::RareOreDropChance, other);
            if (c.adWatched) ores.OnAdWatched();
            EXPECT_DOUBLE_EQ(ores.GetItem(1)->DroppingChance().Value(), 0.2 * c.factor);
            EXPECT_DOUBLE_EQ(ores.GetItem(2)->DroppingChance().Value(), 0.05 * c.factor);
            // Both removals undo the additions above while the local booster still exists. The
            // groups are static, so a leftover 0.5 would raise the chance in the following cases.
            GlobalBonuses::RemoveFoldingBooster(BonusType::RareOreDropChance, other);
            RareOreStateCollection::DroppingChance().Remove(GlobalBonuses::Get(BonusType::RareOreDropChance));
        }
    }
}

// A second ad renews the hour and neither extends nor stacks it: about 3600 s are left, not 7200,
// and the chance is 0.2 x (1 + 1) = 0.4, not 0.6.
TEST_F(RareOreTest, TwoAdsInARowLeaveAnHourAndTheBonusEndsWithItsTimer) {
    RareOreStateCollection ores({}, {Ore(1, 0.2, 10)});
    RareOreStateCollection::DroppingChance().Add(GlobalBonuses::Get(BonusType::RareOreDropChance));
    ores.OnAdWatched();
    ores.OnAdWatched();
    ticker->OnTick();
    EXPECT_NEAR(ores.TemporaryBonus().Timer().LeftTime(), 3600, 1);
    EXPECT_DOUBLE_EQ(ores.GetItem(1)->DroppingChance().Value(), 0.4);
    // One second past the hour; the chance is read only after the tick that follows, when the
    // timer has run out.
    Advance(3601);
    ticker->OnTick();
    EXPECT_DOUBLE_EQ(ores.GetItem(1)->DroppingChance().Value(), 0.2);
    // The booster goes with the collection.
    RareOreStateCollection::DroppingChance().Remove(GlobalBonuses::Get(BonusType::RareOreDropChance));
}

// The mines on the shipped data set, in a loaded model.
class RareMineTest : public IsleTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The ticker component is in place before the boot, so it exists by the time a test plays
        // virtual time.
        Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
        boot = StartBoot(false);
        boot.gameInfo->InitData(Game::Core::Saving::StartingSavedData().GetData());
        // A fatal failure in SetUp keeps the test body from running, so no test works on a model
        // that did not load.
        ASSERT_TRUE(boot.gameInfo->IsLoaded());
    }
    RareOreMiningState& Mining() { return boot.gameInfo->Island()->RareOreMining(); }
    // The lookup is dereferenced unchecked, so the id must be one the shipped data contains.
    RareMineState& Mine(int id) { return *Mining().RareMines().GetItem(id); }
    // A mine names its region in its config. The tests open that region and never the mine itself,
    // which also checks the link between the two.
    Game::IslandRegion& RegionOf(RareMineState& mine) {
        return *boot.gameInfo->Island()->Regions().GetItem(mine.Config().RegionIdToOpen);
    }
    Game::Core::Currency::GoldCurrency& Gold() { return boot.gameInfo->Currency()->Gold(); }
    static void Play(double seconds) { Engine::VirtualTimeDriver(0.05).Run(seconds); }

    Boot boot;
};

TEST_F(RareMineTest, ANewGameHasClosedMinesEmptyOresAndTheOreWarehouseAtLevelOne) {
    for (RareMineState& mine : Mining().RareMines()) {
        EXPECT_FALSE(mine.IsOpen()) << mine.Id();
        EXPECT_EQ(mine.Level().Value(), 0) << mine.Id();
        EXPECT_FALSE(mine.ProductionTimer().IsActive()) << mine.Id();
        // A closed mine quotes a price of 0; the configured price appears once it is open at level
        // 1.
        EXPECT_DOUBLE_EQ(mine.UpgradePrice().Value(), 0) << mine.Id();
    }
    for (RareOreState& ore : Mining().RareOres()) {
        EXPECT_EQ(ore.Storage().Value(), 0);
        // At warehouse level 1 the capacity is exactly the configured one, with nothing added by
        // upgrades.
        EXPECT_EQ(ore.Storage().Capacity().Value(), ore.Config().StorageCapacity);
    }
    EXPECT_EQ(Mining().WarehouseUpgrade().Level().Value(), 1);
}

TEST_F(RareMineTest, AMineFollowsItsRegionAcrossAPrestigeWhileOresStay) {
    RareMineState& mine = Mine(1);
    Game::IslandRegion& region = RegionOf(mine);
    int opened = 0;
    int closed = 0;
    // Subscribed before the first opening so that it is counted too: the test ends with two
    // openings and one closing. The returned handle is kept for the whole test.
    auto watch = mine.OpenChanged().Subscribe([&](bool open) { ++(open ? opened : closed); });

    region.Open();
    EXPECT_TRUE(mine.IsOpen());
    EXPECT_EQ(mine.Level().Value(), 1);
    ASSERT_TRUE(mine.ProductionTimer().IsActive());
    EXPECT_DOUBLE_EQ(mine.ProductionTimer().TargetTime(), mine.Config().ProductionTime);
    EXPECT_DOUBLE_EQ(mine.UpgradePrice().Value(), mine.Config().UpgradePrice);

    Gold().Add(mine.UpgradePrice().Value());
    ASSERT_TRUE(mine.TryUpgrade(Gold()));
    EXPECT_EQ(mine.Level().Value(), 2);
    // Stock and ad bonus are set before the prestige because they are what must outlast it, while
    // the mine's level and timer must not.
    Mining().RareOres().GetItem(1)->Storage().Add(7, true);
    Mining().RareOres().OnAdWatched();

    // Prestige is accumulated first and then accrued; the accrual is the step after which the mine
    // is found closed.
    boot.gameInfo->Island()->Prestige().AddAccumulatedPrestige(1);
    boot.gameInfo->AccruePrestige(1);
    EXPECT_FALSE(mine.IsOpen());
    EXPECT_EQ(mine.Level().Value(), 0);
    EXPECT_FALSE(mine.ProductionTimer().IsActive());
    EXPECT_EQ(Mining().RareOres().GetItem(1)->Storage().Value(), 7);
    EXPECT_TRUE(Mining().RareOres().TemporaryBonus().Timer().IsActive());
    EXPECT_EQ(closed, 1);

    // Opened again: level 1 and a full cycle of level 1.
    region.Open();
    EXPECT_EQ(mine.Level().Value(), 1);
    // The level 2 bought before the prestige leaves no trace: the reopened mine runs the plain
    // configured time, with none of it used up.
    EXPECT_DOUBLE_EQ(mine.ProductionTimer().TargetTime(), mine.Config().ProductionTime);
    EXPECT_DOUBLE_EQ(mine.ProductionTimer().LeftTime(), mine.Config().ProductionTime);
    EXPECT_EQ(opened, 2);
}

TEST_F(RareMineTest, AnUpgradeIsRefusedWithoutGoldAndAtTheMaximumLevel) {
    RareMineState& mine = Mine(1);
    RegionOf(mine).Open();
    Gold().SetValue(0);
    EXPECT_FALSE(mine.TryUpgrade(Gold()));
    EXPECT_EQ(mine.Level().Value(), 1);

    // The level is set directly, without buying the steps between. The huge sum of gold then
    // leaves the maximum level as the only reason for a refusal, and the unchanged sum shows that
    // nothing was charged.
    mine.Level().SetValue(mine.Config().MaximumLevel);
    Gold().SetValue(1e30);
    EXPECT_FALSE(mine.TryUpgrade(Gold()));
    EXPECT_DOUBLE_EQ(Gold().Value(), 1e30);
    EXPECT_EQ(mine.Level().Value(), mine.Config().MaximumLevel);
}

TEST_F(RareMineTest, EachCycleRollsEveryOreAndTheNextOneRunsAtTheCurrentLevel) {
    RareMineState& mine = Mine(1);
    RegionOf(mine).Open();
    int produced = 0;
    auto watch = Mining().RareMines().Produced().Subscribe([&] { ++produced; });
    // Upgraded during the first cycle: the running cycle keeps its length.
    Gold().Add(mine.UpgradePrice().Value());
    ASSERT_TRUE(mine.TryUpgrade(Gold()));
    // The upgrade has raised the level, but a running timer keeps the target it was started with.
    EXPECT_DOUBLE_EQ(mine.ProductionTimer().TargetTime(), mine.Config().ProductionTime);

    // The extra 0.2 s carries the run just past the end of the first cycle, so exactly one
    // production is expected.
    Play(mine.Config().ProductionTime + 0.2);
    EXPECT_EQ(produced, 1);
    // The level 2 time is the base plus the configured change. It is added, not subtracted, so a
    // shorter cycle needs a negative value in the config.
    EXPECT_DOUBLE_EQ(mine.ProductionTimer().TargetTime(),
                     mine.Config().ProductionTime + mine.Config().DecreaseProductionTime);
}

TEST_F(RareMineTest, EveryCycleOfEveryOpenMineRollsEachOreOnce) {
    // Every roll drops: the chances are far above 1.
    Game::Booster sure(100, true);
    GlobalBonuses::AddFoldingBooster(BonusType::RareOreDropChance, sure);
    // The bonus multiplies a base chance by 1 + 100 = 101, which reaches 1 for a base of about
    // 0.0099 or more. This stops the test if a shipped ore lies below that.
    for (RareOreState& ore : Mining().RareOres()) ASSERT_GE(ore.DroppingChance().Value(), 1) << ore.Id();
    int open = 0;
    // Mines are opened one by one and stay open, so the expected gain grows with each pass: one
    // unit per ore in the first, two in the second, three in the third.
    for (RareMineState& mine : Mining().RareMines()) {
        SCOPED_TRACE(mine.Id());
        RegionOf(mine).Open();
        ASSERT_TRUE(mine.IsOpen());
        ++open;
        // Gains are measured against a fresh snapshot. Storage must have room for the running
        // total, 1 + 2 + 3 = 6 units after three mines, as a full one would swallow a roll.
        std::vector<int> before;
        for (RareOreState& ore : Mining().RareOres()) before.push_back(ore.Storage().Value());
        // A cycle of each open mine, ended by its speed-ups.
        for (RareMineState& each : Mining().RareMines())
            if (each.IsOpen())
                for (int i = 0; i < 20; ++i) each.SpeedUp();
        std::size_t i = 0;
        for (RareOreState& ore : Mining().RareOres())
            EXPECT_EQ(ore.Storage().Value(), before[i++] + open) << ore.Id();
    }
    GlobalBonuses::RemoveFoldingBooster(BonusType::RareOreDropChance, sure);
}

TEST_F(RareMineTest, ASpeedUpTakesATwentiethAndCompletesACycleWithLessLeft) {
    RareMineState& mine = Mine(1);
    const double cycle = mine.Config().ProductionTime;
    // Closed: nothing happens.
    mine.SpeedUp();
    EXPECT_FALSE(mine.ProductionTimer().IsActive());

    RegionOf(mine).Open();
    int produced = 0;
    auto watch = Mining().RareMines().Produced().Subscribe([&] { ++produced; });
    struct Case {
        double left;
        bool completes;
    };
    // The boundary belongs to completion. With a cycle of 3600 s a speed-up takes 180 s: from 181
    // s it leaves 1 s, while from exactly 180 s it ends the cycle.
    for (const Case c : {Case{cycle, false}, Case{cycle / 20 + 1, false}, Case{cycle / 20, true}, Case{1, true}}) {
        SCOPED_TRACE(c.left);
        produced = 0;
        // Restarts the timer with the full cycle as target and the case's own time left, so no
        // case depends on the one before.
        mine.ProductionTimer().Start(cycle, c.left);
        mine.SpeedUp();
        EXPECT_EQ(produced, c.completes ? 1 : 0);

        ASSERT_TRUE(mine.ProductionTimer().IsActive());
        // A completed cycle is followed at once by a full one. With 1 s left, the unused part of
        // the twentieth is not taken from the next cycle.
        EXPECT_NEAR(mine.ProductionTimer().LeftTime(), c.completes ? cycle : c.left - cycle / 20, 1e-3);
    }
}

}  // namespace
