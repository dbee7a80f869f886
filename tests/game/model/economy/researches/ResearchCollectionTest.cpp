// Research as the island builds, saves and resets it: restored product states,
// the research speed, the next-product watcher, the research clock, the timed
// upgrade and the prestige resets.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/Record.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/boosters/Booster.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/ProductResearchTimer.h"
#include "game/model/economy/researches/ResearchFixture.h"
#include "game/model/economy/warehouses/Warehouse.h"

namespace IsleTest {
namespace {

using Game::Core::Products::Data::ResearchType;
using Game::Data::ProductResearchData;

// Drives the whole research model: product states, the queue with its current target, the speed,
// the timed upgrade and the watcher for the next purchase. Saved records are applied while the
// model is built, and points then flow through the queue into the first product that is not yet
// researched. Opening a product moves both queue and watcher on to the next one. Resets put
// products, knowledge and speed back and rebuild the queue. Several tests save and load again and
// expect the very same data.
class ResearchCollectionTest : public ResearchTest {
protected:
    // An open product is saved as researched too, with its progress at 100, the target used
    // throughout these tests. Researched differs from it in the first flag alone.
    static ProductResearchData Open(int id, int knowledge = 1) {
        return {id, true, {knowledge, {}}, {true, 100}};
    }
    static ProductResearchData Researched(int id, int knowledge = 1) {
        return {id, false, {knowledge, {}}, {true, 100}};
    }
    static ProductResearchData Closed(int id, int knowledge = 1, double progress = 0) {
        return {id, false, {knowledge, {}}, {false, progress}};
    }
};

TEST_F(ResearchCollectionTest, SavedStatesAreRestoredWithTheirEvents) {
    Game::Data::ResearchCollectionData saved;
    saved.Research = {Open(1), Researched(2), Closed(3, 1, 250), Closed(9)};  // 9: no such product
    std::vector<int> opened;
    std::vector<int> researched;
    std::vector<Pelm::ScopedConnection> connections;
    // The restoring happens inside the build and raises its events there, so the listeners are
    // attached through this hook. Subscribing after BuildResearch would hear nothing.
    auto& m = BuildResearch(Plain(4), saved, [&](ResearchModel& built) {
        for (Game::Product& p : *built.products) {
            connections.emplace_back(
                p.Opened().Subscribe([&](Game::Product& x) { opened.push_back(x.Config().Id); }));
            connections.emplace_back(
                p.Researched().Subscribe([&](Game::Product& x) { researched.push_back(x.Config().Id); }));
        }
    });
    EXPECT_EQ(opened, (std::vector<int>{1}));
    // An open product reports itself researched as well, so 1 is in both lists.
    EXPECT_EQ(researched, (std::vector<int>{1, 2}));
    EXPECT_TRUE(m.Product(1).IsOpen());
    EXPECT_TRUE(m.Product(1).IsResearched());
    EXPECT_TRUE(m.Product(2).IsResearched());
    EXPECT_FALSE(m.Product(2).IsOpen());
    // A saved progress above the target loads as the target; the queue then completes it with any point.
    EXPECT_DOUBLE_EQ(m.Progress(3), 100);
    EXPECT_FALSE(m.Research(3).ResearchProcess().IsResearched());
    EXPECT_EQ(m.TargetId(), 3);
    EXPECT_EQ(m.research->Count(), 4u);

    const auto data = m.research->GetData();
    // The save covers the products that exist: the record for 9 is dropped, and product 4, which
    // had none, gets one.
    ASSERT_EQ(data.Research.size(), 4u);
    EXPECT_EQ(data.Research[0].ProductId, 1);
    EXPECT_TRUE(data.Research[0].ProductIsOpen);
    EXPECT_FALSE(data.Research[1].ProductIsOpen);
    EXPECT_TRUE(data.Research[1].ResearchProcess.IsResearched);
    EXPECT_EQ(data.Research[3].ProductId, 4);
    // Saving what was loaded must change nothing, compared here as whole JSON texts so that no
    // field is left out.
    EXPECT_EQ(Engine::ToJsonText(ReloadResearch().research->GetData()), Engine::ToJsonText(data));
}

TEST_F(ResearchCollectionTest, SpeedFollowsItsLevelAndItsBoosters) {
    Game::Data::ResearchCollectionData saved;
    saved.ResearchSpeed.Level = 3;
    auto& m = BuildResearch(Plain(1), saved);
    auto& speed = m.research->ResearchSpeed();
    EXPECT_DOUBLE_EQ(speed.Speed().Value(), 2);   // 1 + 0.5 x 2
    EXPECT_DOUBLE_EQ(speed.Price().Value(), 40);  // 10 x 2^2
    // The next two levels cost 40 and 80.
    EXPECT_DOUBLE_EQ(speed.Price().GetSumValueForNextCount(2), 120);

    int upgraded = 0;
    auto connection = speed.Upgraded().Subscribe([&](Game::ResearchSpeed&) { ++upgraded; });
    speed.Upgrade(2);
    // Buying two levels at once is announced once, not once a level.
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(speed.Level().Value(), 5);
    // Level 5 gives 1 + 0.5 x 4 = 3.
    EXPECT_DOUBLE_EQ(speed.Speed().Value(), 3);

    // The research bonuses multiply; the upgrade's multiplier is already a member.
    Game::Booster bonus(2, true);
    speed.Speed().BoosterGroup().Add(bonus);
    EXPECT_DOUBLE_EQ(speed.Speed().Value(), 6);
    speed.Speed().BoosterGroup().Remove(bonus);

    // Values below the first level load as level 1.
    for (int level : {0, -4, 1}) {
        saved.ResearchSpeed.Level = level;
        EXPECT_EQ(BuildResearch(Plain(1), saved).research->ResearchSpeed().Level().Value(), 1) << level;
    }
}

// As the first-region rule does: marked researched from outside, then opened
// by the player. The record says open and researched at once, as it reads back.
TEST_F(ResearchCollectionTest, AProductOpenedInPlayRecordsItsResearchComplete) {
    Game::Data::ResearchCollectionData saved;
    saved.Research = {Closed(1, 1, 40), Closed(2)};
    auto& m = BuildResearch(Plain(3), saved);
    ASSERT_EQ(m.TargetId(), 1);
    // Marking the product from outside leaves its research process alone, so the queue still works
    // on it with its 40 points.
    m.Product(1).SetResearched();
    EXPECT_FALSE(m.Research(1).ResearchProcess().IsResearched());
    EXPECT_EQ(m.TargetId(), 1);

    // Opening completes the process, fills the progress to 100 and lets the queue move on. Without
    // that the save would hold an open product with unfinished research.
    m.Product(1).Open();
    EXPECT_TRUE(m.Research(1).ResearchProcess().IsResearched());
    EXPECT_DOUBLE_EQ(m.Progress(1), 100);
    EXPECT_EQ(m.TargetId(), 2);
    const auto data = m.research->GetData();
    EXPECT_TRUE(data.Research[0].ProductIsOpen);
    EXPECT_TRUE(data.Research[0].ResearchProcess.IsResearched);
    EXPECT_EQ(Engine::ToJsonText(ReloadResearch().research->GetData()), Engine::ToJsonText(data));
}

TEST_F(ResearchCollectionTest, TheWatcherFollowsGoldAndTheNextProduct) {
    Game::Data::ResearchCollectionData saved;
    // A purchase is available when the next product is researched and the gold covers its price,
    // and either may come first.
    saved.Research = {Open(1), Closed(2)};
    auto& m = BuildResearch(Plain(3), saved);
    auto& watcher = m.research->ProductUnlockAvailable();
    std::vector<bool> changes;
    auto connection = watcher.PurchaseAvailableChanged().Subscribe([&](bool v) { changes.push_back(v); });
    EXPECT_EQ(watcher.TargetProduct(), &m.Product(2));
    EXPECT_FALSE(watcher.IsPurchaseAvailable());

    m.gold.Add(60);  // the price is 50, but product 2 is not researched yet
    EXPECT_FALSE(watcher.IsPurchaseAvailable());
    m.Queue().AddProgress(100);
    EXPECT_TRUE(watcher.IsPurchaseAvailable());
    // 60 - 20 = 40 is below the price of 50; the 10 added next bring it to exactly 50, which is
    // enough.
    ASSERT_TRUE(m.gold.TrySpend(20));
    EXPECT_FALSE(watcher.IsPurchaseAvailable());
    m.gold.Add(10);
    EXPECT_TRUE(watcher.IsPurchaseAvailable());
    // Only real changes are raised: the first 60 gold left the answer at false and sent nothing.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));

    // Opening it moves the watcher to product 3, which is not researched.
    m.Product(2).Open();
    EXPECT_EQ(watcher.TargetProduct(), &m.Product(3));
    EXPECT_FALSE(watcher.IsPurchaseAvailable());
    m.Queue().AddProgress(100);
    EXPECT_TRUE(watcher.IsPurchaseAvailable());
    m.Product(3).Open();
    // With the last product open there is nothing left to buy, and more gold must not turn the
    // answer on.
    EXPECT_EQ(watcher.TargetProduct(), nullptr);
    EXPECT_FALSE(watcher.IsPurchaseAvailable());
    m.gold.Add(1000);
    EXPECT_FALSE(watcher.IsPurchaseAvailable());
}

TEST_F(ResearchCollectionTest, FullResetClosesEverythingAndRebuildsTheQueue) {
    Game::Data::ResearchCollectionData saved;
    saved.ResearchSpeed.Level = 6;
    saved.Research = {Open(1, 5), Open(2, 3), Researched(3), Closed(4, 2, 40)};
    // Product 2 needs product 1 open. The reset closes product 1, so the condition has to be
    // worked out again or product 2 would stay unlocked.
    auto& m = BuildResearch({WithPoints(Product({.id = 1}), 100),
                             WithPoints(Product({.id = 2, .research = {{1, ResearchType::Opened}}}), 100),
                             WithPoints(Product({.id = 3}), 100), WithPoints(Product({.id = 4}), 100)},
                            saved);
    // Ample gold, so that after the reset only the missing research can keep the purchase
    // unavailable. The final 100 points prove it.
    m.gold.Add(500);
    m.research->SetPrestigeValue();
    for (int id = 1; id <= 4; ++id) {
        EXPECT_FALSE(m.Product(id).IsOpen()) << id;
        EXPECT_FALSE(m.Product(id).IsResearched()) << id;
        EXPECT_FALSE(m.Research(id).ResearchProcess().IsResearched()) << id;
        EXPECT_DOUBLE_EQ(m.Progress(id), 0) << id;
        EXPECT_EQ(m.Research(id).Knowledge().Level().Value(), 1) << id;
    }
    EXPECT_FALSE(m.Research(2).IsUnlock());
    EXPECT_EQ(m.research->ResearchSpeed().Level().Value(), 1);
    EXPECT_EQ(m.TargetId(), 1);
    EXPECT_EQ(m.research->ProductUnlockAvailable().TargetProduct(), &m.Product(1));
    EXPECT_FALSE(m.research->ProductUnlockAvailable().IsPurchaseAvailable());
    m.Queue().AddProgress(100);
    EXPECT_TRUE(m.research->ProductUnlockAvailable().IsPurchaseAvailable());
}

TEST_F(ResearchCollectionTest, PartialResetKeepsTheFirstHalf) {
    Game::Data::ResearchCollectionData saved;
    saved.ResearchSpeed.Level = 9;
    saved.Research = {Open(1, 8), Open(2, 1), Researched(3, 5), Open(4, 6), Researched(5, 3)};
    auto& m = BuildResearch(Plain(5), saved);
    // Gives product 1 some experience, so that the check for 0 below shows it being cleared while
    // the product itself is kept.
    m.Research(1).Knowledge().AddProgress(7);
    m.research->SetPartialPrestigeValue(3);  // current expedition 6 or 7

    struct Expect {
        bool open, researched;
        int knowledge;
    };
    // Products before 3 stay open and researched, and from 3 on they are closed. Knowledge is
    // halved up to and including 3, rounded down but not below 1: 8 to 4, 1 to 1, 5 to 2. Products
    // 4 and 5 keep their 6 and 3.
    const Expect expected[] = {
        {true, true, 4}, {true, true, 1}, {false, false, 2}, {false, false, 6}, {false, false, 3}};
    for (int id = 1; id <= 5; ++id) {
        const Expect& e = expected[id - 1];
        EXPECT_EQ(m.Product(id).IsOpen(), e.open) << id;
        EXPECT_EQ(m.Product(id).IsResearched(), e.researched) << id;
        EXPECT_EQ(m.Research(id).ResearchProcess().IsResearched(), e.researched) << id;
        EXPECT_EQ(m.Research(id).Knowledge().Level().Value(), e.knowledge) << id;
        EXPECT_DOUBLE_EQ(m.Research(id).Knowledge().Experience().Current().Value(), 0) << id;
    }
    // The speed level is halved the same way, 9 to 4.
    EXPECT_EQ(m.research->ResearchSpeed().Level().Value(), 4);
    EXPECT_EQ(m.TargetId(), 3);

    // Half of 1 would round down to 0, so the lower bound of 1 must hold here.
    saved.ResearchSpeed.Level = 1;
    auto& fresh = BuildResearch(Plain(5), saved);
    fresh.research->SetPartialPrestigeValue(3);
    EXPECT_EQ(fresh.research->ResearchSpeed().Level().Value(), 1);
}

TEST_F(ResearchCollectionTest, TheClockPoursSpeedIntoTheQueueWhileThereIsATarget) {
    auto& m = BuildResearch(Plain(1));
    auto* timer = Engine::GameObject::Create("Research")->AddComponent<Game::ProductResearchTimer>();
    // The research must be set before Init, which reports an error without it, as the next test
    // shows.
    timer->SetResearch(m.research.get());
    timer->Init();
    EXPECT_FALSE(timer->IsWaiting());
    for (int i = 0; i < 10; ++i) Tick(0.5);  // speed 1 point per second
    EXPECT_DOUBLE_EQ(m.Progress(1), 5);

    // 5 + 95 fills the only product, and the queue has no target left.
    m.Queue().AddProgress(95);
    EXPECT_TRUE(timer->IsWaiting());
    Tick(10);
    // A waiting clock must not store up points; otherwise they would all land on the next target
    // at once.
    EXPECT_DOUBLE_EQ(m.Queue().PendingPoints(), 0);

    // The reset gives the queue a target again, so being disabled is the only thing that holds the
    // clock back here.
    timer->SetEnabled(false);
    m.research->SetPrestigeValue();
    Tick(10);
    EXPECT_DOUBLE_EQ(m.Progress(1), 0);
    timer->SetEnabled(true);
    Tick(2);
    // Just the 2 seconds since it was enabled count; the 10 before are not made up for.
    EXPECT_DOUBLE_EQ(m.Progress(1), 2);
}

TEST_F(ResearchCollectionTest, TheClockWithoutAnyResearchOnlyReportsIt) {
    auto& m = BuildResearch(Plain(1));
    auto* timer = Engine::GameObject::Create("Research")->AddComponent<Game::ProductResearchTimer>();
    Engine::LogCapture log;
    timer->Init();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    Tick(5);
    // It goes on waiting through later frames instead of reaching for research it does not have.
    EXPECT_TRUE(timer->IsWaiting());
    EXPECT_DOUBLE_EQ(m.Progress(1), 0);
}

TEST_F(ResearchCollectionTest, TheUpgradeMultipliesTheSpeedAndSurvivesResets) {
    Game::Data::ResearchCollectionData saved;
    saved.Upgrade.Level = 2;  // past the last entry: the ladder is over, its entry counted
    auto& m = BuildResearch(Plain(1), saved);
    EXPECT_FALSE(m.research->Upgrade().IsUpgradeAvailable());
    // The single ladder entry adds 1 to a multiplier of 1, which doubles the base speed of 1. The
    // reset below leaves both level and multiplier alone.
    EXPECT_DOUBLE_EQ(m.research->ResearchSpeed().Speed().Value(), 2);
    m.research->SetPrestigeValue();
    EXPECT_EQ(m.research->Upgrade().Level().Value(), 2);
    EXPECT_DOUBLE_EQ(m.research->ResearchSpeed().Speed().Value(), 2);
}

TEST_F(ResearchCollectionTest, AnExhaustedLadderWhoseTimerEndedOfflineLoads) {
    // Level 1 still has an entry to finish, while 2 and 7 lie beyond the ladder. None of them may
    // make the load fail.
    for (int level : {1, 2, 7}) {
        Game::Data::ResearchCollectionData saved;
        saved.Upgrade.Level = level;
        const auto now = Engine::Clock::Now().ToFileTime();
        // File time counts in steps of 100 nanoseconds, so 10'000'000 is one second and
        // 1'000'000'000 is 100 seconds.
        saved.Upgrade.UpgradeTimer = {true, now - 1'000'000'000, now - 10'000'000};  // ended a second ago
        auto& m = BuildResearch(Plain(1), saved);
        auto& upgrade = m.research->Upgrade();
        // Loading finishes the expired timer, which raises the level by one and leaves no timer
        // running.
        EXPECT_EQ(upgrade.Level().Value(), level + 1) << level;
        EXPECT_FALSE(upgrade.IsUpgradeAvailable()) << level;
        EXPECT_FALSE(upgrade.UpgradeTimer().IsActive()) << level;
        // Level 1's entry (+1) counts once, whatever the saved level past it.
        EXPECT_DOUBLE_EQ(upgrade.SpeedMultiplier().Value(), 2) << level;
        // The finished timer is saved as finished, so a second load does not raise the level
        // again.
        EXPECT_EQ(ReloadResearch().research->Upgrade().Level().Value(), level + 1) << level;
    }
}

TEST_F(ResearchCollectionTest, TheShippedDataSetBuilds) {
    auto& economy = BuildShipped();
    Game::Data::ResearchCollectionData saved;
    // Built by hand instead of through BuildResearch, because the warehouse, product
    // configurations and gold come from the shipped economy.
    Game::ResearchCollection research(
        saved, *economy.warehouse,
        Game::Core::Researches::Data::ResearchConfig::Load(economy.products->Configs()), economy.gold);
    EXPECT_EQ(research.Count(), economy.products->Count());
    // An ASSERT, since the next line reads through the pointer. With an empty save, the first
    // product is the one to research.
    ASSERT_NE(research.ResearchQueue().Target(), nullptr);
    EXPECT_EQ(research.ResearchQueue().Target()->ResearchProduct().Product().Config().Id, 1);
    EXPECT_TRUE(research.Upgrade().IsUpgradeAvailable());
    EXPECT_GT(research.ResearchSpeed().Speed().Value(), 0);
}

}  // namespace
}  // namespace IsleTest
