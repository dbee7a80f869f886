// Achievements: completion derived from the goals at every start, a received
// reward for good, and the last open one.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/data/RecordReader.h"
#include "engine/data/RecordWriter.h"
#include "framework/values/Level.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/products/ProductCollection.h"
#include "game/model/progression/ProgressionFixture.h"
#include "game/model/progression/achievements/AchievementStateCollection.h"
#include "game/model/saving/IslandData.h"
#include "game/model/state/StateTutorial.h"

namespace {

using namespace Game::Core::World::Achievements;
using Data::AchievementConfig;
using Data::AchievementType;
using Game::RewardType;

// The reward is always paid in gems, 5 unless given, which is the amount the reward test looks
// for.
std::shared_ptr<const AchievementConfig> Achievement(int id, int group, AchievementType type, double target,
                                                     int reward = 5) {
    auto config = std::make_shared<AchievementConfig>();
    config->Id = id;
    config->GroupId = group;
    config->AchievementType = type;
    config->AchievementTarget = target;
    config->RewardType = RewardType::Gems;
    config->RewardCount = reward;
    return config;
}

class AchievementsTest : public IsleTest::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        tutorial = std::make_unique<Game::StateTutorial>(Game::StateTutorialData{false});
        // Listed out of order: the collection sorts by nothing itself, the loader sorts by Id.
        configs = {Achievement(1, 1, AchievementType::StartTutorialComplete, 0),
                   Achievement(2, 2, AchievementType::PrestigeLevel, 2.5),
                   Achievement(3, 3, AchievementType::AccumGold, 1000),
                   Achievement(4, 3, AchievementType::AccumGold, 5000)};
    }
    // The collection goes first because World() gave it raw pointers to the tutorial, the island
    // and the currency, which have to outlive it.
    void TearDown() override {
        achievements.reset();
        tutorial.reset();
        ProgressionTest::TearDown();
    }
    // Rewards are only recorded in paid and do not touch the currency, so a payout cannot disturb
    // the gold goals.
    AchievementWorld World() {
        return {tutorial.get(), &island->Prestige(), &currency->Gold(),
                [this](RewardType type, double value) { paid.emplace_back(type, value); }};
    }
    AchievementStateCollection& Build(const Game::Data::AchievementStateCollectionData& data = {}) {
        // Destroys the old collection before the new one is built. With the assignment alone, both
        // would exist for a moment and be attached to the same sources.
        achievements.reset();
        achievements = std::make_unique<AchievementStateCollection>(data, World(), configs);
        return *achievements;
    }
    // Goes through JSON text, so only what the record holds survives, while the tutorial, island
    // and currency keep their state. The text is taken before Build destroys the old collection,
    // and references from Get() are invalid afterwards.
    AchievementStateCollection& Restart() {
        const auto json = Engine::ToJsonText(achievements->GetStateData());
        return Build(Engine::FromJsonText<Game::Data::AchievementStateCollectionData>(json));
    }
    // Dereferences without a check, so the id must be one of the configured ones.
    AchievementState& Get(int id) { return *achievements->TryGetAchievementById(id); }
    // Moves the balance by the difference through the ordinary add and spend calls. A failed
    // assertion leaves only this helper and not the calling test.
    void SetGold(double value) {
        auto& gold = currency->Gold();
        if (value > gold.Value())
            gold.Add(value - gold.Value());
        else
            ASSERT_TRUE(gold.TrySpend(gold.Value() - value));
    }

    std::unique_ptr<Game::StateTutorial> tutorial;
    std::vector<std::shared_ptr<const AchievementConfig>> configs;
    std::unique_ptr<AchievementStateCollection> achievements;
};

TEST_F(AchievementsTest, ANewGameCompletesTheTutorialAchievementWhenTheTutorialEnds) {
    Build();
    // Counts groups and not achievements.
    EXPECT_EQ(achievements->Count(), 3u);  // three groups
    EXPECT_EQ(achievements->LastOpenAchievement().State(), nullptr);
    // The goal shows a target of 1 although its configured target is 0.
    EXPECT_EQ(Get(1).Goal().ProgressToString(), "0/1");
    int completed = 0;
    Pelm::ScopedConnection c = Get(1).Completed().Subscribe([&](AchievementState&) { ++completed; });
    tutorial->SetComplete();
    EXPECT_TRUE(Get(1).IsCompleted());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Get(1).Goal().ProgressToString(), "1/1");
    EXPECT_EQ(achievements->LastOpenAchievement().Id(), 1);
}

TEST_F(AchievementsTest, TheGoldGoalFollowsTheBalanceHeldUntilItIsReached) {
    Build();
    AchievementState& gold = Get(3);
    // Progress follows the balance down as well, from 999 to 400, until 1000 is reached. After
    // that it stays at 1000 even when the balance falls to 200.
    const struct {
        double balance;
        double progress;
        bool completed;
    } steps[] = {{999, 999, false}, {400, 400, false}, {1000, 1000, true}, {200, 1000, true}};
    for (const auto& step : steps) {
        SetGold(step.balance);
        EXPECT_DOUBLE_EQ(gold.TargetProgress(), step.progress) << step.balance;
        EXPECT_EQ(gold.IsCompleted(), step.completed) << step.balance;
    }
    // Completed but not received: completed through restarts, whatever the balance.
    Restart();
    // The second start reads a record written by a collection that was itself loaded, so the
    // completion must survive being loaded and saved again at a balance of 200.
    Restart();
    EXPECT_TRUE(Get(3).IsCompleted());
    EXPECT_FALSE(Get(4).IsCompleted());
    EXPECT_DOUBLE_EQ(Get(4).TargetProgress(), 200);
}

TEST_F(AchievementsTest, APrestigeTargetIsComparedInWholeLevels) {
    Build();
    EXPECT_DOUBLE_EQ(Get(2).TargetProgress(), 1);
    EXPECT_EQ(Get(2).Goal().ProgressToString(), "1/2");
    int changes = 0;
    Pelm::ScopedConnection c = Get(2).ProgressChanged().Subscribe([&] { ++changes; });
    // The target of 2.5 counts as 2, so level 2 completes it. The step from 1 to 2 is reported
    // once.
    island->Prestige().CurrentPrestige().Level().SetValue(2);
    EXPECT_TRUE(Get(2).IsCompleted());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(achievements->LastOpenAchievement().Id(), 2);
}

TEST_F(AchievementsTest, AReceivedAchievementIsCompletedAtStartAndItsGoalStillKeepsItsValue) {
    Game::Data::AchievementStateCollectionData data;
    // The saved progress of 100 is far below the target of 5000, so completion here follows from
    // the received reward and not from the goal.
    data.Content = {{4, 100, true}};
    Build(data);
    AchievementState& received = Get(4);
    EXPECT_TRUE(received.IsCompleted());
    EXPECT_TRUE(received.IsRewardReceived());
    int changes = 0;
    Pelm::ScopedConnection c = received.ProgressChanged().Subscribe([&] { ++changes; });
    SetGold(300);
    EXPECT_EQ(changes, 0);  // not listened to
    EXPECT_DOUBLE_EQ(received.TargetProgress(), 300);
    // The save holds the current 300 and not the loaded 100. Index 3 is achievement 4, as the
    // content is written in collection order.
    EXPECT_DOUBLE_EQ(achievements->GetStateData().Content[3].TargetProgress, 300);
    received.GetReward();
    EXPECT_TRUE(paid.empty());
}

TEST_F(AchievementsTest, GetRewardPaysOnceAndOnlyWhenCompleted) {
    Build();
    int received = 0;
    Pelm::ScopedConnection c = Get(3).RewardReceived().Subscribe([&] { ++received; });
    // Asking before completion pays nothing and must not use up the reward, which is still paid
    // below.
    Get(3).GetReward();
    EXPECT_TRUE(paid.empty());
    SetGold(1000);
    Get(3).GetReward();
    Get(3).GetReward();
    EXPECT_EQ(received, 1);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], Paid(RewardType::Gems, 5));
    Restart();
    EXPECT_TRUE(Get(3).IsRewardReceived());
}

TEST_F(AchievementsTest, LastOpenCases) {
    const struct Case {
        const char* name;
        Game::Data::AchievementStateCollectionData saved;
        int lastOpen;
        bool share;
    } cases[] = {
        {"none completed", {{0, true}, {}}, 0, true},
        // Without a saved id: the first completed one in collection order (groups, then achievements).
        {"first completed", {{0, true}, {{4, 0, true}, {3, 0, true}}}, 3, true},
        {"saved", {{4, false}, {{4, 0, true}, {3, 0, true}}}, 4, false},
        {"saved but gone", {{77, true}, {{3, 0, true}}}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.saved);
        EXPECT_EQ(achievements->LastOpenAchievement().Id(), c.lastOpen);
        EXPECT_EQ(achievements->LastOpenAchievement().IsShare(), c.share);
    }
    // A new completion in play replaces it and clears the share flag.
    Game::Data::AchievementStateCollectionData data;
    data.LastOpenAchievement = {3, true};
    data.Content = {{3, 0, true}};
    Build(data);
    AchievementState* heard = nullptr;
    Pelm::ScopedConnection c = achievements->LastOpenAchievement().Changed().Subscribe([&](AchievementState* s) { heard = s; });
    // Reaches the target of achievement 4 exactly. Achievement 3 is already received, so 4 is the
    // only new completion and the one listeners are given.
    SetGold(5000);
    EXPECT_EQ(heard, &Get(4));
    EXPECT_EQ(achievements->LastOpenAchievement().Id(), 4);
    EXPECT_FALSE(achievements->LastOpenAchievement().IsShare());
    achievements->LastOpenAchievement().Share();
    EXPECT_TRUE(achievements->GetStateData().LastOpenAchievement.IsShare);
}

TEST_F(AchievementsTest, SavedRecordsWithoutAConfigurationAreDroppedAtTheNextSave) {
    Game::Data::AchievementStateCollectionData data;
    // Covers an id without a configuration and a duplicate. Of the two records for 3, the second
    // claims a received reward and must be ignored.
    data.Content = {{9, 5, true}, {3, 250, false}, {3, 999, true}};
    Build(data);
    const auto saved = achievements->GetStateData();
    // One record is written per configured achievement, including 1, 2 and 4, which had none in
    // the loaded data.
    ASSERT_EQ(saved.Content.size(), 4u);
    for (const auto& record : saved.Content) EXPECT_NE(record.Id, 9);
    EXPECT_FALSE(Get(3).IsRewardReceived());  // the first record of an id counts
}

}  // namespace
