// The training chain and the daily set: which mission runs, when it completes,
// what collecting pays, and what a restart on the same or another day keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/RecordReader.h"
#include "engine/data/RecordWriter.h"
#include "engine/time/Clock.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/products/Product.h"
#include "game/model/progression/ProgressionFixture.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "support/ScopedTimeZone.h"

namespace {

using namespace Game::Core::World::Missions;
using Data::MissionConfig;
using Data::MissionType;
using Game::RewardType;

// A config that pays gems. The default reward of 10 is what the daily missions pay; the chain
// missions in SetUp get distinct rewards, so the ledger shows which of them was paid.
MissionConfig Mission(int id, MissionType type, int target, int content = 0, int reward = 10) {
    MissionConfig config;
    config.Id = id;
    config.MissionType = type;
    config.GeneralContentId = content;
    config.TargetProgress = target;
    config.RewardType = RewardType::Gems;
    config.RewardCount = reward;
    return config;
}

// Runs whole mission collections against the fixture's live island. The economy survives a
// Restart, since just the missions are saved and rebuilt, so levels, open products and gold carry
// over.
class MissionsTest : public IsleTest::ProgressionTest {
protected:
    // Uses the chain and daily configs as they are at the call, so SetChain and SetDaily have to
    // come first. Tests that must hear events raised by Init construct the collection themselves
    // and subscribe before calling it.
    std::unique_ptr<MissionStateCollection> Build(const Game::Data::MissionCollectionStateData& data = {}) {
        auto missions = std::make_unique<MissionStateCollection>(data, World(), chain, daily);
        missions->Init();
        return missions;
    }
    // Save and build anew, as a restart does.
    std::unique_ptr<MissionStateCollection> Restart(std::unique_ptr<MissionStateCollection>& missions) {
        // The state is taken before the old collection is destroyed, and the old one is gone
        // before the new one exists, so two sets of goals never count the same gold or ticks. The
        // caller's pointer is left null until it is given the result.
        const auto json = Engine::ToJsonText(missions->GetStateData());
        missions.reset();
        return Build(Engine::FromJsonText<Game::Data::MissionCollectionStateData>(json));
    }
    void SetChain(std::vector<MissionConfig> missions) {
        auto config = std::make_shared<Data::MissionChainConfig>();
        config->Id = 3;
        config->Missions = std::move(missions);
        chain = config;
    }
    void SetDaily(int countPerDay, std::vector<MissionConfig> missions) {
        auto config = std::make_shared<Data::DailyMissionGroupConfig>();
        config->CountPerDay = countPerDay;
        config->Missions = std::move(missions);
        daily = config;
    }
    void SetUp() override {
        ProgressionTest::SetUp();
        // The three chain missions each complete in another way: opening product 1, raising its
        // factory to level 3, and playing 2 seconds.
        SetChain({Mission(1, MissionType::UnlockProduct, 0, 1, 5), Mission(2, MissionType::FactoryLevel, 3, 1, 7),
                  Mission(3, MissionType::PlayTime, 2, 0, 9)});
        // Two a day out of three, so the set is missions 11 and 12 and mission 13 stays out.
        SetDaily(2, {Mission(11, MissionType::PlayTime, 3), Mission(12, MissionType::Profit, 1),
                     Mission(13, MissionType::PrestigePoints, 1)});
    }
    std::shared_ptr<const Data::MissionChainConfig> chain;
    std::shared_ptr<const Data::DailyMissionGroupConfig> daily;
};

TEST_F(MissionsTest, TheChainRunsInIdOrderAndEndsForGoodAtTheFirstMissingId) {
    auto missions = Build();
    MissionChainState& training = missions->TrainingMissions();
    // The chain reuses this one state object for each mission in turn, so the reference and the
    // subscriptions below stay valid while the id moves from 1 to 3. They end with the collection.
    MissionState& mission = training.MissionState();
    ASSERT_FALSE(mission.IsEmpty());
    EXPECT_EQ(mission.Id(), 1);
    EXPECT_EQ(training.GetStateData().Id, 3);

    std::vector<std::string> events;
    std::vector<Pelm::ScopedConnection> connections;
    connections.emplace_back(training.MissionCollected().Subscribe([&](int id) { events.push_back("collected " + std::to_string(id)); }));
    connections.emplace_back(training.Completed().Subscribe([&] { events.push_back("chain completed"); }));
    connections.emplace_back(mission.Changed().Subscribe([&] { events.push_back("changed " + std::to_string(mission.Id())); }));
    connections.emplace_back(mission.Completed().Subscribe([&] { events.push_back("completed " + std::to_string(mission.Id())); }));

    // Not completed: collecting does nothing.
    mission.Collect();
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(events.empty());

    // The goal of mission 1 hears the opening itself; no tick is needed for it to complete.
    Product(1).Open();  // the factory opens at level 1
    EXPECT_TRUE(mission.IsCompleted());
    mission.Collect();
    // Mission 2 starts from zero: level 1 of 3.
    EXPECT_EQ(mission.Id(), 2);
    EXPECT_FALSE(mission.IsCompleted());
    EXPECT_FALSE(mission.IsCollected());
    // The level goal mirrors the current level, so the level 1 that came with opening the product
    // counts at once.
    EXPECT_DOUBLE_EQ(mission.Progress(), 1);
    EXPECT_DOUBLE_EQ(mission.TargetProgress(), 3);
    FactoryLevel(1).SetValue(3);
    mission.Collect();
    // Play time starts with mission 3, not with the test. The 0.2 s over its target of 2 leaves
    // room for rounding in the 0.05 s ticks.
    Run(2.2);
    mission.Collect();
    mission.Collect();  // empty now
    // Collecting raises collected first and then changed, by which time the state already shows
    // the next mission. After the last one, changed comes once more with the old id 3, as the
    // emptied state keeps it, and the chain's own completion follows.
    const std::vector<std::string> expected = {"completed 1", "collected 1", "changed 2",   "completed 2",
                                               "collected 2", "changed 3",   "completed 3", "collected 3",
                                               "changed 3",   "chain completed"};
    EXPECT_EQ(events, expected);
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(paid[0], Paid(RewardType::Gems, 5));
    EXPECT_EQ(paid[2], Paid(RewardType::Gems, 9));
    EXPECT_TRUE(training.IsCompleted());
    EXPECT_TRUE(mission.IsEmpty());

    // The end is kept through the last collected id.
    missions = Restart(missions);
    EXPECT_TRUE(missions->TrainingMissions().IsCompleted());
    EXPECT_TRUE(missions->TrainingMissions().MissionState().IsEmpty());
}

TEST_F(MissionsTest, ChainCases) {
    // The saved chain record holds the chain id, the last collected mission id and the running
    // mission. The next mission is the one after the last collected: with nothing collected that
    // is id 1, which the first row lacks, and after 1 it is id 2, which the last row lacks. In
    // both the chain ends.
    const struct Case {
        const char* name;
        std::vector<MissionConfig> chain;
        Game::Data::MissionChainStateData saved;
        int factoryLevel;
        bool chainCompleted;
        bool empty;
        bool completed;
    } cases[] = {
        {"no id 1", {Mission(2, MissionType::PlayTime, 5)}, {}, 0, true, true, false},
        {"met when set", {Mission(1, MissionType::FactoryLevel, 2, 1)}, {}, 4, false, false, true},
        // Saved completed, though a prestige lowered the level since: still completed.
        {"saved completed", {Mission(1, MissionType::FactoryLevel, 9, 1)}, {0, 0, {1, true, false, 9, 9}}, 1,
         false, false, true},
        // A mission without a goal of its own stays empty: never completed, never collected.
        {"prestige points", {Mission(1, MissionType::PrestigePoints, 1)}, {}, 0, false, true, false},
        {"null", {Mission(1, MissionType::Null, 1)}, {}, 0, false, true, false},
        {"after the last", {Mission(1, MissionType::PlayTime, 5)}, {0, 1, {1, false, true, 0, 5}}, 0, true, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetChain(c.chain);
        // The island is shared by the rows, so each sets its own level, and does so before
        // building: a mission may be met the moment it is set.
        FactoryLevel(1).SetValue(c.factoryLevel);
        Game::Data::MissionCollectionStateData data;
        data.TrainingMissions = c.saved;
        // Build is not used here because Init already raises events, and the subscriptions have to
        // be in place before it.
        auto missions = std::make_unique<MissionStateCollection>(data, World(), chain, daily);
        int chainCompleted = 0;
        int completed = 0;
        int changed = 0;
        bool completedBeforeChanged = false;
        Pelm::ScopedConnection a = missions->TrainingMissions().Completed().Subscribe([&] { ++chainCompleted; });
        Pelm::ScopedConnection b = missions->TrainingMissions().MissionState().Completed().Subscribe([&] {
            ++completed;
            // Records whether any change was announced before the completion.
            completedBeforeChanged = changed == 0;
        });
        Pelm::ScopedConnection d = missions->TrainingMissions().MissionState().Changed().Subscribe([&] { ++changed; });
        missions->Init();
        MissionState& mission = missions->TrainingMissions().MissionState();
        EXPECT_EQ(missions->TrainingMissions().IsCompleted(), c.chainCompleted);
        // A chain that has ended reports it once during Init on each start, even when its last
        // mission was collected in an earlier run.
        EXPECT_EQ(chainCompleted, c.chainCompleted ? 1 : 0);
        EXPECT_EQ(mission.IsEmpty(), c.empty);
        EXPECT_EQ(mission.IsCompleted(), c.completed);
        // Level 4 already meets the target of 2, so the mission completes while being set, and
        // listeners hear that before the change.
        if (std::string(c.name) == "met when set") {
            EXPECT_TRUE(completedBeforeChanged);
        }
        // A completion that was saved is restored silently; raising it again would announce the
        // same mission twice.
        if (std::string(c.name) == "saved completed") {
            EXPECT_EQ(completed, 0);
        }
        mission.Collect();
        // Collecting pays in the completed rows alone. The ledger belongs to the fixture, so it is
        // emptied for the next row.
        EXPECT_EQ(paid.size(), c.completed ? 1u : 0u);
        paid.clear();
    }
}

TEST_F(MissionsTest, ARestartKeepsTheMissionAndAPlayTimeLosesItsFraction) {
    SetChain({Mission(1, MissionType::PlayTime, 100)});
    auto missions = Build();
    Run(10.5);
    Game::Data::MissionCollectionStateData data = missions->GetStateData();
    EXPECT_DOUBLE_EQ(data.TrainingMissions.Mission.Progress, 10);
    // A saved fraction written by hand: it is cut to 59 on restore, not rounded to 60.
    data.TrainingMissions.Mission.Progress = 59.7;
    missions.reset();
    missions = Build(data);
    EXPECT_DOUBLE_EQ(missions->TrainingMissions().MissionState().Progress(), 59);
    // The left side has been restored twice and the right side once, so equal texts show that a
    // further restart takes nothing more off.
    EXPECT_EQ(Engine::ToJsonText(Restart(missions)->GetStateData()),
              Engine::ToJsonText(Build(data)->GetStateData()));
}

TEST_F(MissionsTest, TheDailySetDependsOnTheLocalDayOfTheLastStart) {
    // 2024-05-01 12:00 local; every day's set: the first two missions of the group.
    const std::int64_t today = Engine::Clock::Today().ToFileTime();
    // Three hours before midnight always falls in the day before, even if a clock change makes
    // that day shorter or longer, and Date cuts it back to its own midnight.
    const std::int64_t yesterday = (Engine::Clock::Today() - Engine::TimeSpan::FromHours(3)).Date().ToFileTime();
    const Game::Data::DailyMissionStateData playing{11, true, false, false, 2, 3};
    // The target of 800 differs from the 500 a fresh profit mission computes here, which tells a
    // restored set from a rebuilt one.
    const Game::Data::DailyMissionStateData collected{12, true, true, true, 800, 800};
    // The today + 1 row shows that the saved time is compared by its day, not for equality with
    // midnight. One unknown id, 99, discards the whole set, including the progress of mission 11.
    // An empty set from the same day is kept empty.
    const struct Case {
        const char* name;
        Game::Data::DailyMissionsStateData saved;
        bool restored;
    } cases[] = {
        {"new game", {}, false},
        {"same day", {today, {playing, collected}}, true},
        {"earlier today", {today + 1, {playing, collected}}, true},
        {"yesterday", {yesterday, {playing, collected}}, false},
        {"a mission gone from the group", {today, {playing, {99, true, true, false, 5, 5}}}, false},
        {"same day, empty set", {today, {}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Data::MissionCollectionStateData data;
        data.DailyMissions = c.saved;
        auto missions = Build(data);
        const Game::Data::DailyMissionsStateData now = missions->GetStateData().DailyMissions;
        if (c.restored) {
            // The date is part of the comparison, so a restored set also keeps its saved time and
            // is not stamped anew.
            EXPECT_EQ(Engine::ToJsonText(now), Engine::ToJsonText(c.saved));
            continue;
        }
        EXPECT_EQ(now.LastUpdateDate, today);
        ASSERT_EQ(now.Content.size(), 2u);
        EXPECT_EQ(now.Content[0].ConfigId, 11);
        EXPECT_EQ(now.Content[1].ConfigId, 12);
        for (const auto& record : now.Content) {
            EXPECT_TRUE(record.IsInitialized);
            EXPECT_FALSE(record.IsCompleted);
            EXPECT_FALSE(record.IsCollected);
            EXPECT_DOUBLE_EQ(record.Progress, 0);
        }
        EXPECT_DOUBLE_EQ(now.Content[0].TargetProgress, 3);    // seconds from the config
        EXPECT_DOUBLE_EQ(now.Content[1].TargetProgress, 500);  // profit computed afresh
    }
}

TEST_F(MissionsTest, ADailySetStaysWhileTheGameRunsAcrossMidnight) {
    // One minute before midnight, so the 120 seconds below lead into the next day while the
    // collection is alive.
    Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 1, 23, 59, 0));
    auto missions = Build();
    const auto before = missions->GetStateData().DailyMissions.LastUpdateDate;
    Advance(120);
    // Ticks after midnight give the running collection the chance to replace its set, which it
    // must not do.
    Run(1);
    EXPECT_EQ(missions->GetStateData().DailyMissions.LastUpdateDate, before);
    // The next start is on another day.
    missions = Restart(missions);
    EXPECT_EQ(missions->GetStateData().DailyMissions.LastUpdateDate, Engine::Clock::Today().ToFileTime());
    // Confirms that the day really changed; without it the check above could pass on an unchanged
    // date.
    EXPECT_NE(missions->GetStateData().DailyMissions.LastUpdateDate, before);
}

TEST_F(MissionsTest, AnotherTimeZoneCanMoveTheSavedDayToAnother) {
    // The zone is set before the clock, because FromLocal reads 23:00 in the zone then in force.
    TestSupport::ScopedTimeZone utc("UTC0");
    Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 1, 23, 0, 0));
    auto missions = Build();
    Run(1.2);
    // The saved date is an instant, midnight UTC on 1 May. Play time stands at 1, the whole part
    // of 1.2 seconds.
    const auto saved = missions->GetStateData();
    missions.reset();
    {
        // Two hours east, the same instant is already the next day.
        TestSupport::ScopedTimeZone east("XST-2");
        // In POSIX zone names a minus sign means east, so 23:00 UTC is 01:00 on 2 May here, while
        // the saved instant is 02:00 on 1 May. The days differ and the set starts over.
        auto moved = Build(saved);
        EXPECT_DOUBLE_EQ(moved->DailyMissions().GetItem(0)->Progress(), 0);
    }
    // The inner scope has ended and UTC is back, so the same record falls on the same day and its
    // progress is restored.
    auto same = Build(saved);
    EXPECT_DOUBLE_EQ(same->DailyMissions().GetItem(0)->Progress(), 1);
}

TEST_F(MissionsTest, ADailyMissionCompletesOncePaysOnceAndCountsOnUnheard) {
    auto missions = Build();
    // Daily missions are fetched by position, not by config id: 0 is mission 11 and 1 is mission
    // 12.
    DailyMission& profit = *missions->DailyMissions().GetItem(1);
    int completed = 0;
    int collected = 0;
    int reports = 0;
    Pelm::ScopedConnection a = profit.Completed().Subscribe([&] { ++completed; });
    Pelm::ScopedConnection b = profit.Collected().Subscribe([&] { ++collected; });
    Pelm::ScopedConnection c = profit.ProgressChanged().Subscribe([&](double, double) { ++reports; });
    profit.Collect();  // not completed
    currency->Gold().Add(300);
    currency->Gold().Add(300);
    EXPECT_TRUE(profit.IsCompleted());
    // 600 gold was added, but a daily mission stops at its target of 500, although its goal counts
    // on without a limit.
    EXPECT_DOUBLE_EQ(profit.Progress(), 500);
    currency->Gold().Add(300);  // after completion: not heard
    // One report for each of the first two additions; the third comes after completion and changes
    // nothing.
    EXPECT_EQ(reports, 2);
    profit.Collect();
    profit.Collect();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(collected, 1);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], Paid(RewardType::Gems, 10));

    // Restored on the same day: completed and collected, with no second Completed.
    missions = Restart(missions);
    // Fetched again, since the earlier reference belonged to the collection that Restart
    // destroyed.
    DailyMission& again = *missions->DailyMissions().GetItem(1);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.IsCollected());
    again.Collect();
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(MissionsTest, ARestoredCompletedDailyMissionRaisesNoSecondCompletedAndPaysOnce) {
    Game::Data::MissionCollectionStateData data;
    data.DailyMissions = {Engine::Clock::Today().ToFileTime(),
                          {{11, true, true, false, 3, 3}, {12, true, false, false, 200, 800}}};
    // Built without Init so that the listeners are attached before the restored goals are first
    // evaluated.
    MissionStateCollection missions(data, World(), chain, daily);
    DailyMission& played = *missions.DailyMissions().GetItem(0);
    DailyMission& profit = *missions.DailyMissions().GetItem(1);
    int completed = 0;
    std::vector<std::pair<double, double>> reports;
    Pelm::ScopedConnection a = played.Completed().Subscribe([&] { ++completed; });
    Pelm::ScopedConnection b = profit.Completed().Subscribe([&] { ++completed; });
    Pelm::ScopedConnection c = played.ProgressChanged().Subscribe([&](double p, double t) { reports.emplace_back(p, t); });
    missions.Init();
    EXPECT_EQ(completed, 0);
    // The rebuilt goal is evaluated once, at its target, and then no longer heard.
    EXPECT_EQ(reports, (std::vector<std::pair<double, double>>{{3, 3}}));
    // Further ticks must not bring another report from a play-time mission that was already
    // complete.
    Run(2);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_FALSE(profit.IsCompleted());
    EXPECT_DOUBLE_EQ(profit.TargetProgress(), 800);  // the saved target stands
    played.Collect();
    played.Collect();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], Paid(RewardType::Gems, 10));
    // The profit mission completes on its own the first time it reaches its saved target.
    currency->Gold().Add(600);
    // 200 saved plus 600 added is exactly 800. Both missions feed the same counter, so the 1
    // belongs to profit. A target recomputed to 500 would have stopped the progress there.
    EXPECT_EQ(completed, 1);
    EXPECT_DOUBLE_EQ(profit.Progress(), 800);
}

}  // namespace
