// Flag inspirations: stock and wall-clock timers restored from the save, the
// running list in start order and its limit of five.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/data/Record.h"
#include "engine/time/Clock.h"
#include "framework/time/TimeFixture.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace IsleTest {
namespace {

using Game::Data::FlagInspirationData;

// Builds the inspirations from saved records and moves a test clock to see their timers start,
// extend and end. Starting a flag switches its bonus on and appends it to the shared running list;
// the end of its timer undoes both. Timers compare wall-clock moments but notice an end only on a
// tick, so a test has to advance the clock first and then call Check. The model, and any reference
// taken from it, is replaced by every Build.
class InspirationTest : public TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
    }
    void TearDown() override {
        // The model goes before the base fixture is torn down, so its timers never outlive the
        // clock and tick source they were built on.
        inspiration.reset();
        TimeTest::TearDown();
    }

    Game::Inspiration& Build(const std::vector<FlagInspirationData>& flags = {}) {
        // Destroys the old model before the new one is constructed; the assignment alone would
        // have both alive at once, with two sets of timers.
        inspiration.reset();
        inspiration = std::make_unique<Game::Inspiration>(flags);
        return *inspiration;
    }
    Game::FlagInspiration& Flag(int id) { return *inspiration->GetItem(id); }
    // Ticks the tick source once, so wall-clock timers look at the clock.
    void Check() { ticker->OnTick(); }
    std::vector<int> RunningIds() {
        std::vector<int> ids;
        for (Game::FlagInspiration* flag : inspiration->ActiveInspiration()) ids.push_back(flag->Config().Id);
        return ids;
    }
    static FlagInspirationData Running(int id, double secondsLeft, int inStock = 0) {
        const auto now = Engine::Clock::Now();
        // The timer started a minute ago and ends secondsLeft from now, both as file times. A
        // negative value gives a timer that ended while the game was closed.
        return {
            id, inStock, {true, now.AddSeconds(-60).ToFileTime(), now.AddSeconds(secondsLeft).ToFileTime()}};
    }

    std::unique_ptr<Game::Inspiration> inspiration;
};

TEST_F(InspirationTest, NineInspirationsInIdOrderWithTheirSavedRecords) {
    // Covers a repeated Id, an unknown one and records out of order in a single load.
    auto& all = Build({{3, 4, {}}, {3, 9, {}}, {42, 7, {}}, {1, 2, {}}});
    std::vector<int> ids;
    for (const Game::FlagInspiration& flag : all) ids.push_back(flag.Config().Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Flag(1).InStock().Value(), 2);
    EXPECT_EQ(Flag(3).InStock().Value(), 4);  // the first record of an Id counts
    EXPECT_EQ(Flag(2).InStock().Value(), 0);
    for (Game::FlagInspiration& flag : all) {
        EXPECT_FALSE(flag.IsActive());
        EXPECT_FALSE(flag.Bonus().IsActive());
        // The bonus already carries its configured value while inactive, so the value alone does
        // not tell whether it applies.
        EXPECT_DOUBLE_EQ(flag.Bonus().Value(), flag.Config().Value);
    }

    // Unknown Ids are dropped; every inspiration is written, in Id order.
    const auto data = all.GetData();
    ASSERT_EQ(data.size(), 9u);
    EXPECT_EQ(data[0].Id, 1);
    // Index 2 is Id 3, since the records are written in Id order.
    EXPECT_EQ(data[2].InStock, 4);
    EXPECT_EQ(data[8].Id, 9);
}

TEST_F(InspirationTest, SavedTimersResumeOrLoadIdleWhenTheyEndedWhileClosed) {
    auto& all = Build({Running(1, 600, 1), Running(2, -5), Running(4, 30)});
    EXPECT_TRUE(Flag(1).IsActive());
    EXPECT_TRUE(Flag(1).Bonus().IsActive());
    EXPECT_FALSE(Flag(2).IsActive());
    EXPECT_FALSE(Flag(2).Bonus().IsActive());
    EXPECT_EQ(RunningIds(), (std::vector<int>{1, 4}));
    EXPECT_FALSE(all.ActiveInspiration().IsFulled());

    // The save keeps the end; a rebuilt model runs on to the same moment.
    const auto data = all.GetData();
    EXPECT_TRUE(data[0].TimerData.IsActive);
    EXPECT_FALSE(data[1].TimerData.IsActive);
    Build(data);
    EXPECT_EQ(RunningIds(), (std::vector<int>{1, 4}));
    // Passes the 30 s left on flag 4 but not the 600 s on flag 1. Advance only moves the clock;
    // the list changes at the Check.
    Advance(31);
    Check();
    EXPECT_EQ(RunningIds(), (std::vector<int>{1}));
    EXPECT_FALSE(Flag(4).Bonus().IsActive());
}

TEST_F(InspirationTest, FiveRunningFillTheListAndTheFirstToEndFreesIt) {
    auto& all = Build();
    auto& active = all.ActiveInspiration();
    std::vector<bool> full;
    std::vector<int> added;
    std::vector<int> activated;
    auto fullConnection = active.FullChanged().Subscribe([&](bool v) { full.push_back(v); });
    auto addedConnection =
        active.Added().Subscribe([&](Game::FlagInspiration& f) { added.push_back(f.Config().Id); });
    std::vector<Pelm::ScopedConnection> connections;
    for (Game::FlagInspiration& flag : all)
        connections.emplace_back(flag.Activated().Subscribe(
            [&](Game::FlagInspiration& f) { activated.push_back(f.Config().Id); }));

    // Four starts leave the list one short of its limit, so FullChanged stays silent until the
    // fifth.
    for (int id : {5, 2, 7, 1}) Flag(id).Activate();
    EXPECT_TRUE(full.empty());
    // Adding time to an idle flag starts it with just that time, and it raises Activated and joins
    // the list as Activate would.
    Flag(3).Add(600.0f);  // ends first
    EXPECT_EQ(full, (std::vector<bool>{true}));
    EXPECT_TRUE(active.IsFulled());
    EXPECT_EQ(added, (std::vector<int>{5, 2, 7, 1, 3}));
    EXPECT_EQ(activated, added);
    EXPECT_EQ(active.GetItemByIndex(0), &Flag(5));
    EXPECT_EQ(active.GetItemByIndex(4), &Flag(3));
    // An index outside the list, on either side, gives null.
    EXPECT_EQ(active.GetItemByIndex(5), nullptr);
    EXPECT_EQ(active.GetItemByIndex(-1), nullptr);

    Advance(601);
    Check();
    EXPECT_EQ(full, (std::vector<bool>{true, false}));
    // The one that ended was last in the list; the others keep their start order.
    EXPECT_EQ(RunningIds(), (std::vector<int>{5, 2, 7, 1}));
    EXPECT_FALSE(Flag(3).Bonus().IsActive());
}

TEST_F(InspirationTest, AddingTimeToARunningOneMovesItsEndOnly) {
    Build();
    int activated = 0;
    auto connection = Flag(1).Activated().Subscribe([&](Game::FlagInspiration&) { ++activated; });
    Flag(1).Activate();
    Flag(1).Add(Engine::TimeSpan::FromSeconds(200));
    // Activating a running flag adds its full duration again: 1800 + 200 + 1800 = 3800 s.
    // Activated is not raised a second time and the list gets no duplicate entry.
    Flag(1).Activate();
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(RunningIds(), (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(Flag(1).Timer().LeftTime(), 2 * 1800 + 200);
}

TEST_F(InspirationTest, TheModelDoesNotRefuseASixthStart) {
    auto& all = Build();
    for (int id = 1; id <= 6; ++id) Flag(id).Activate();
    // The limit is only reported, through IsFulled, which also holds above five. A caller that
    // wants to keep to it has to ask before starting.
    EXPECT_EQ(all.ActiveInspiration().Count(), 6);
    EXPECT_TRUE(all.ActiveInspiration().IsFulled());
}

TEST_F(InspirationTest, TryDeactivatedActsOnlyOnAnIdleTimer) {
    Build();
    int deactivated = 0;
    auto connection = Flag(2).Deactivated().Subscribe([&](Game::FlagInspiration&) { ++deactivated; });
    Flag(2).Activate();
    // While the timer runs the call returns false and changes neither the bonus nor the events.
    EXPECT_FALSE(Flag(2).TryDeactivated());
    EXPECT_TRUE(Flag(2).Bonus().IsActive());
    EXPECT_EQ(deactivated, 0);
    Advance(1800);
    Check();
    EXPECT_EQ(deactivated, 1);
    // The timer's end has already raised Deactivated once. On an idle timer each successful call
    // raises it again, so listeners must cope with repeats.
    EXPECT_TRUE(Flag(2).TryDeactivated());
    EXPECT_EQ(deactivated, 2);
    EXPECT_FALSE(Flag(2).Bonus().IsActive());
    EXPECT_TRUE(RunningIds().empty());
}

TEST_F(InspirationTest, StockIsACurrency) {
    Build({{6, 3, {}}});
    EXPECT_TRUE(Flag(6).InStock().TrySpend(1));
    Flag(6).InStock().Add(4);
    // The stock is 3 - 1 + 4 = 6, so spending 7 is refused as a whole and nothing is taken.
    EXPECT_FALSE(Flag(6).InStock().TrySpend(7));
    EXPECT_EQ(inspiration->GetData()[5].InStock, 6);
}

}  // namespace
}  // namespace IsleTest
