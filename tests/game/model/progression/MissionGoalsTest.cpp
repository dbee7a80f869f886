// The mission goals count raw progress from the economy and compute their
// targets when new.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/products/ProductCollection.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/progression/ProgressionFixture.h"
#include "game/model/progression/missions/goals/MissionGoals.h"
#include "engine/scene/GameObject.h"
#include "framework/localization/Localization.h"
#include "framework/time/TimeConvertor.h"
#include "game/model/saving/IslandData.h"

namespace {

using namespace Game::Core::World::Missions;
using Data::MissionConfig;
using Data::MissionType;

// The meaning of target depends on the type: a count or seconds for some goals, but a multiplier
// for Profit and PrestigePoints, which work out their real target from the economy. The content is
// the id of the product or region a goal looks at, and stays 0 where none is needed.
MissionConfig Config(MissionType type, int target, int content = 0) {
    MissionConfig config;
    config.Id = 1;
    config.MissionType = type;
    config.GeneralContentId = content;
    config.TargetProgress = target;
    return config;
}

// Builds goals directly on the fixture's island, without the mission state that normally owns
// them, so the raw numbers a goal reports can be checked before anything clamps them.
class MissionGoalsTest : public IsleTest::ProgressionTest {
protected:
    // Every report of the goal.
    void Watch(Goals::IMissionGoal& goal) {
        // One connection is held, so a test watches one goal at a time. Reports add up in reports_
        // until a test clears them.
        connection_ = goal.ProgressChanged().Subscribe([this](double p, double t) { reports_.emplace_back(p, t); });
    }
    std::vector<std::pair<double, double>> reports_;
    // Declared after reports_ and therefore destroyed before it, so the subscription does not
    // outlive the vector it writes to.
    Pelm::ScopedConnection connection_;
};

TEST_F(MissionGoalsTest, PlayTimeCountsWholeSecondsCarriesTheFractionAndEndsAtItsTarget) {
    const MissionConfig config = Config(MissionType::PlayTime, 61);
    const MissionWorld world = World();
    Goals::PlayTimeGoal goal(config, 59, world);  // restored from 59.7: the owner cut the fraction
    Watch(goal);
    struct Step {
        double tick;
        double progress;
        std::size_t reports;
    };
    // The reports column is the running total since Watch. The fourth step adds two: one for the
    // counted second and one for reaching the end.
    const Step steps[] = {
        {0.6, 59, 0},  // no whole second yet
        {0.6, 60, 1},  // 1.2: one second, 0.2 carried
        {0.7, 60, 1},  // 0.9
        {0.2, 61, 3},  // 1.1: the target, reported again as (target, target)
        {5.0, 61, 3},  // no longer listening
    };
    for (const Step& step : steps) {
        Tick(step.tick);
        EXPECT_DOUBLE_EQ(goal.Progress(), step.progress) << step.tick;
        EXPECT_EQ(reports_.size(), step.reports) << step.tick;
    }
    EXPECT_EQ(reports_.back(), std::make_pair(61.0, 61.0));
}

TEST_F(MissionGoalsTest, PlayTimeRestoredAtItsTargetEndsOnItsFirstTick) {
    const MissionConfig config = Config(MissionType::PlayTime, 60);
    const MissionWorld world = World();
    // 75 is past the target of 60. The 0.01 tick completes no whole second, so the end is noticed
    // on any tick, and the report carries the target instead of 75.
    Goals::PlayTimeGoal goal(config, 75, world);
    Watch(goal);
    Tick(0.01);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0], std::make_pair(60.0, 60.0));
    Tick(0.01);
    EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(MissionGoalsTest, ProfitCountsAddedGoldButNotSilentGoldNorSpending) {
    const MissionConfig config = Config(MissionType::Profit, 10);
    const MissionWorld world = World();
    // The arguments after the config are the progress so far, the saved target and whether the
    // goal is new. A new goal ignores the saved 0 and computes its target; a restored one keeps
    // what was saved, as the 1234 below shows.
    Goals::ProfitMissionGoal goal(config, 40, 0, true, world);
    // Nothing open earns yet: the floor.
    EXPECT_DOUBLE_EQ(goal.TargetProgress(), Goals::ProfitMissionGoal::MinimumTarget);
    auto& gold = currency->Gold();
    gold.Add(100);
    gold.AddSilent(1000);
    // The spending must succeed, or the check below would prove nothing about it. Progress is then
    // 40 + 100 + 0.5, with the silent 1000 and the spent 500 left out.
    ASSERT_TRUE(gold.TrySpend(500));
    gold.Add(0.5);
    EXPECT_DOUBLE_EQ(goal.Progress(), 140.5);
    // The text drops the fraction and shows no target, unlike the product goals, which print both.
    EXPECT_EQ(goal.ProgressToString(), "140");
    // Clear stops the counting but keeps the progress reached.
    goal.Clear();
    gold.Add(100);
    EXPECT_DOUBLE_EQ(goal.Progress(), 140.5);

    // Restored: the saved target stands.
    Goals::ProfitMissionGoal restored(config, 10, 1234, false, world);
    EXPECT_DOUBLE_EQ(restored.TargetProgress(), 1234);
}

TEST_F(MissionGoalsTest, TheProfitTargetIsTheNetSurplusTimesTheMultiplierWithTheFloorAfterIt) {
    Product(1).Open();
    FactoryLevel(1).SetValue(10);
    // Repeats the expected formula by hand. The maximum is taken per product, so one that is
    // consumed faster than it arrives adds 0 and does not eat into the surplus of the others.
    double surplus = 0;
    for (Game::WarehouseProduct& stock : island->Warehouse())
        if (stock.Product().IsOpen())
            surplus += std::max(0.0, stock.Arrival().Value() - stock.Consumption().TotalExpenses().Value()) *
                       stock.Product().SellPrice().Value();
    // Both bounds matter: a surplus of 0 would break the division below, and one of 500 or more
    // would leave the first case above the floor instead of on it.
    ASSERT_GT(surplus, 0);
    ASSERT_LT(surplus, 500);
    Game::Warehouse* warehouse = &island->Warehouse();
    // The smallest whole multiplier that lifts the product to at least 1000, clear of the floor. A
    // surplus of 30 gives ceil(33.3) = 34 and a target of 1020.
    const double big = std::ceil(1000 / surplus);
    const struct {
        double multiplier;
        double target;
    } cases[] = {{1, 500}, {big, surplus * big}, {0, 500}};
    // Multiplier 0 tells the order of the steps: with the floor applied before multiplying the
    // result would be 0, not 500.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Goals::ProfitMissionGoal::Calculate(c.multiplier, warehouse), c.target) << c.multiplier;
}

TEST_F(MissionGoalsTest, PrestigePointsCountEveryAddAndTakeTheArrivalFloorBeforeTheMultiplier) {
    const MissionConfig config = Config(MissionType::PrestigePoints, 3);
    const MissionWorld world = World();
    Goals::PrestigePointsMissionGoal goal(config, 5, 0, true, world);
    EXPECT_DOUBLE_EQ(goal.TargetProgress(), 300);  // arrival 0 -> 100 x 3
    island->Prestige().Progress().Add(7);
    EXPECT_DOUBLE_EQ(goal.Progress(), 12);

    Product(1).Open();
    FactoryLevel(1).SetValue(600);  // 300 units a minute
    const double arrival = island->Warehouse().Arrival().Value();
    // Above 100 the floor no longer applies, so the next target has to follow the real arrival.
    ASSERT_GT(arrival, 100);
    // A goal built new at this point, because the target is taken from the economy as it stands
    // when the goal is new.
    Goals::PrestigePointsMissionGoal busier(config, 0, 0, true, world);
    EXPECT_DOUBLE_EQ(busier.TargetProgress(), arrival * 3);
}

TEST_F(MissionGoalsTest, ProductAndRegionGoalsReportRawProgress) {
    const MissionWorld world = World();
    // Crafted units arrive batch by batch and are not clamped.
    const MissionConfig craft = Config(MissionType::CraftProduct, 10, 1);
    Goals::CraftProductMissionGoal crafted(craft, 14, world);
    Product(1).Open();  // the first factory starts at level 1: a unit every 2 s
    // Long enough for the batch at 2 s and too short for the one at 4 s, so exactly one unit joins
    // the restored 14.
    Run(2.1);
    EXPECT_DOUBLE_EQ(crafted.Progress(), 15);
    EXPECT_EQ(crafted.ProgressToString(), "15/10");

    // A factory level is mirrored, also downwards.
    const MissionConfig level = Config(MissionType::FactoryLevel, 5, 1);
    // Set before the goal exists: the goal has to read the current level when built, not wait for
    // a change.
    FactoryLevel(1).SetValue(7);
    Goals::FactoryLevelMissionGoal factory(level, world);
    EXPECT_DOUBLE_EQ(factory.Progress(), 7);  // met at once
    FactoryLevel(1).SetValue(2);
    EXPECT_DOUBLE_EQ(factory.Progress(), 2);
    EXPECT_EQ(factory.ProgressToString(), "2/5");

    // Expedition and unlock: 0 or 1 of 1; open already means done already.
    const struct {
        MissionType type;
        int region;
        bool open;
    } cases[] = {{MissionType::Expedition, 1, true},
                 {MissionType::Expedition, 2, false},
                 {MissionType::UnlockProduct, 1, true},
                 {MissionType::UnlockProduct, 2, false}};
    for (const auto& c : cases) {
        // The config's target is 0 on purpose; these goals report a target of 1 regardless.
        const MissionConfig config = Config(c.type, 0, c.region);
        std::unique_ptr<Goals::IMissionGoal> goal;
        if (c.type == MissionType::Expedition)
            goal = std::make_unique<Goals::ExpeditionMissionGoal>(config, world);
        else
            goal = std::make_unique<Goals::UnlockProductMissionGoal>(config, world);
        EXPECT_EQ(goal->IsCompleted(), c.open) << c.region;
        EXPECT_DOUBLE_EQ(goal->Progress(), c.open ? 1 : 0);
        EXPECT_DOUBLE_EQ(goal->TargetProgress(), 1);
        EXPECT_EQ(goal->ProgressToString(), c.open ? "1/1" : "0/1");
    }
    const MissionConfig expedition = Config(MissionType::Expedition, 0, 2);
    Goals::ExpeditionMissionGoal opening(expedition, world);
    Watch(opening);
    Region(2).Open();
    EXPECT_TRUE(opening.IsCompleted());
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0], std::make_pair(1.0, 1.0));
}

TEST_F(MissionGoalsTest, DescriptionsFillTheLanguageFormats) {
    // Localization and TimeConvertor keep state across tests, so both are reset before the
    // language is set up and again at the end.
    Pelm::Localizations::Localization::ResetForTests();
    Pelm::Time::TimeConvertor::ResetForTests();
    Engine::GameObject::Create("Localization")->AddComponent<Pelm::Localizations::Localization>();  // English
    const MissionWorld world = World();
    MissionConfig playTime = Config(MissionType::PlayTime, 600);
    playTime.Description = "mission.play_time";
    MissionConfig profit = Config(MissionType::Profit, 1);
    profit.Description = "mission.profit";
    MissionConfig prestige = Config(MissionType::PrestigePoints, 3);
    prestige.Description = "mission.prestige_points";
    Goals::PlayTimeGoal played(playTime, 0, world);
    Goals::ProfitMissionGoal earned(profit, 0, 0, true, world);
    Goals::PrestigePointsMissionGoal points(prestige, 0, 0, true, world);
    // The duration is formatted by the same convertor, so the test pins the sentence around it and
    // not the wording of the time.
    EXPECT_EQ(played.GetDescription(),
              "Play for " + Pelm::Time::TimeConvertor::ToString(600, Pelm::Time::TimeFormat::TwoValuesWithText));
    // The filled number is the computed target, not the config's: multiplier 1 ends on the floor
    // of 500, and 3 x 100 gives the 300 below.
    EXPECT_EQ(earned.GetDescription(), "Earn 500 gold");
    EXPECT_EQ(points.GetDescription(), "Earn 300 prestige points");
    Pelm::Localizations::Localization::ResetForTests();
    Pelm::Time::TimeConvertor::ResetForTests();
}

TEST_F(MissionGoalsTest, GoldAndPrestigePointGoalsReportProgressPastTheirTargetUnclamped) {
    const MissionWorld world = World();
    const MissionConfig profitConfig = Config(MissionType::Profit, 1);
    const MissionConfig pointsConfig = Config(MissionType::PrestigePoints, 1);
    Goals::ProfitMissionGoal profit(profitConfig, 0, 0, true, world);        // target 500
    Goals::PrestigePointsMissionGoal points(pointsConfig, 0, 0, true, world);  // target 100
    const struct {
        const char* name;
        // A reference member stays non-const even though the table is const, which Watch needs.
        // The goals must outlive the table.
        Goals::IMissionGoal& goal;
        std::function<void()> add;
        double progress;
    } cases[] = {
        {"profit", profit, [this] { currency->Gold().Add(1200); }, 1200},
        {"prestige points", points, [this] { island->Prestige().Progress().Add(250); }, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share reports_, so without this the second would find the first one's report
        // too.
        reports_.clear();
        Watch(c.goal);
        c.add();
        // A single addition jumps past the target and gives one report with the full amount.
        // Stopping at the target is left to the mission that owns the goal.
        EXPECT_GT(c.goal.Progress(), c.goal.TargetProgress());
        EXPECT_DOUBLE_EQ(c.goal.Progress(), c.progress);
        ASSERT_EQ(reports_.size(), 1u);
        EXPECT_EQ(reports_[0], std::make_pair(c.progress, c.goal.TargetProgress()));
    }
}

}  // namespace
