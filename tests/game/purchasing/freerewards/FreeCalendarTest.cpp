// The free calendar on a hand-moved clock: a new game waits 20 minutes for its
// first day, every claim waits 480 minutes more, no claim is taken while the
// cooldown runs, the cycle starts again after its last day, and saved states
// come back as they were (or start the cycle again when the count is damaged).
#include "game/purchasing/FreeCalendar.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/RecordReader.h"
#include "engine/data/RecordWriter.h"
#include "framework/time/TimeFixture.h"

namespace {

using Game::Data::FreeCalendarSavedData;
using Game::Purchasing::FreeCalendar;
using Game::Purchasing::Data::FreeCalendarConfig;

// Each test builds a FreeCalendar from a saved record, moves the clock with Advance, runs a frame
// with Tick and then reads the state back. Advance alone is not relied on: a Tick follows it
// before the calendar is asked anything. The record is written as total claims, claims within the
// cycle, and a timer made of a running flag and two file times. The configuration checks at the
// end need neither clock nor fixture, so they build their assets in memory and compare the message
// that Check throws.
class FreeCalendarTest : public IsleTest::TimeTest {
protected:
    // Negative seconds give a moment in the past. The result is tied to the clock at the time of
    // the call, so a record built before any Advance has exactly the stated time left.
    static std::int64_t FileTimeIn(double seconds) { return Engine::Clock::Now().AddSeconds(seconds).ToFileTime(); }
    // The frame lets timers notice the moved clock and adds nothing to the wait itself: the exact
    // left times checked after a Tick depend on that.
    static void Tick() { Frames(1, 0.05); }
};

TEST_F(FreeCalendarTest, TheShippedDaysRunFromOneWithARewardEach) {
    FreeCalendar calendar(FreeCalendarSavedData{});
    // ANewGame... expects day 2 after one claim; with a single day the first claim would already
    // wrap to day 1.
    ASSERT_GE(calendar.size(), 2u);
    int day = 1;
    for (const auto& config : calendar) {
        EXPECT_EQ(config->Day, day++);
        // Must stop the test here, because front() on an empty vector is undefined.
        ASSERT_FALSE(config->Rewards.empty());
        EXPECT_GT(config->Rewards.front().Count, 0);
    }
}

TEST_F(FreeCalendarTest, ANewGameClaimsDayOneTwentyMinutesInAndThenWaitsEightHoursPerClaim) {
    FreeCalendar calendar(FreeCalendarSavedData{});
    EXPECT_EQ(calendar.Current().Day, 1);
    EXPECT_TRUE(calendar.Timer().IsActive());
    EXPECT_DOUBLE_EQ(calendar.Timer().LeftTime(), 20 * 60);

    // Both handlers write to one list, so the order between the two events is checked too. The
    // connections are declared after the list and the calendar, and so are destroyed before them.
    std::vector<std::string> events;
    Pelm::ScopedConnection received = calendar.Received().Subscribe([&] { events.push_back("Received"); });
    // Current() is read inside the handler, so "Changed 2" shows that the calendar has already
    // moved on when it raises the event.
    Pelm::ScopedConnection changed =
        calendar.Changed().Subscribe([&](FreeCalendar& c) { events.push_back("Changed " + std::to_string(c.Current().Day)); });

    // Refused while the cooldown runs: nothing counted, nothing raised, the wait unchanged.
    EXPECT_FALSE(calendar.CanReceive());
    EXPECT_FALSE(calendar.OnBonusRecived());
    EXPECT_EQ(calendar.TotalDaysReceived(), 0);
    EXPECT_EQ(calendar.DaysReceived(), 0);
    EXPECT_DOUBLE_EQ(calendar.Timer().LeftTime(), 20 * 60);
    EXPECT_TRUE(events.empty());

    // Stops at 1199 of 1200 seconds; the one second added below lands exactly on the end, which
    // already counts as over.
    Advance(20 * 60 - 1);
    Tick();
    EXPECT_FALSE(calendar.CanReceive());
    Advance(1);
    Tick();
    ASSERT_TRUE(calendar.CanReceive());
    EXPECT_TRUE(calendar.OnBonusRecived());
    EXPECT_EQ(events, (std::vector<std::string>{"Received", "Changed 2"}));
    EXPECT_EQ(calendar.TotalDaysReceived(), 1);
    EXPECT_EQ(calendar.DaysReceived(), 1);
    EXPECT_DOUBLE_EQ(calendar.Timer().LeftTime(), 480 * 60);
    // The first claim has just started a new cooldown, so a second one in the same moment is
    // refused and the total stays at 1.
    EXPECT_FALSE(calendar.OnBonusRecived());
    EXPECT_EQ(calendar.TotalDaysReceived(), 1);
}

TEST_F(FreeCalendarTest, ClaimingTheLastDayStartsTheCycleAgainAndTheTotalKeepsCounting) {
    // The length is taken from the shipped data, so adding days does not break the test.
    const std::size_t days = FreeCalendar(FreeCalendarSavedData{}).size();
    FreeCalendar calendar(FreeCalendarSavedData{});
    // Runs one claim past the wrap. With 7 days, claim 7 gives a count of 0 and day 1, and claim 8
    // gives a count of 1 and day 2, while the total reads 8.
    for (std::size_t claim = 1; claim <= days + 1; ++claim) {
        SCOPED_TRACE(claim);
        // Eight hours also cover the shorter first wait, so one step serves every claim.
        Advance(480 * 60);
        Tick();
        ASSERT_TRUE(calendar.OnBonusRecived());
        EXPECT_EQ(calendar.TotalDaysReceived(), static_cast<int>(claim));
        EXPECT_EQ(calendar.DaysReceived(), static_cast<int>(claim % days));
        EXPECT_EQ(calendar.Current().Day, static_cast<int>(claim % days) + 1);
    }
}

TEST_F(FreeCalendarTest, SavedStatesComeBackOrStartTheCycleAgain) {
    struct Case {
        const char* name;
        FreeCalendarSavedData data;
        int daysReceived;
        bool waiting;
        double leftTime;
    };
    // The highest count that is still inside the cycle. With 7 days, 6 is kept, while last + 1 = 7
    // is out of range and comes back as 0.
    const int last = static_cast<int>(FreeCalendar(FreeCalendarSavedData{}).size()) - 1;
    // In the second case the flag still says running but the end passed a second ago, so the
    // calendar must load as ready to claim.
    const std::vector<Case> cases = {
        {"waiting", {9, 2, {true, FileTimeIn(-60), FileTimeIn(3600)}}, 2, true, 3600},
        {"wait over while closed", {9, 2, {true, FileTimeIn(-7200), FileTimeIn(-1)}}, 2, false, 0},
        {"idle", {9, last, {false, FileTimeIn(-7200), FileTimeIn(-3600)}}, last, false, 0},
        {"count past the last day", {9, last + 1, {false, FileTimeIn(-7200), FileTimeIn(-3600)}}, 0, false, 0},
        {"negative count", {9, -3, {false, FileTimeIn(-7200), FileTimeIn(-3600)}}, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeCalendar calendar(c.data);
        // The total is kept even where the count within the cycle is thrown away.
        EXPECT_EQ(calendar.TotalDaysReceived(), 9);
        EXPECT_EQ(calendar.DaysReceived(), c.daysReceived);
        EXPECT_EQ(calendar.Current().Day, c.daysReceived + 1);
        EXPECT_EQ(calendar.Timer().IsActive(), c.waiting);
        EXPECT_DOUBLE_EQ(calendar.Timer().LeftTime(), c.leftTime);
        EXPECT_EQ(calendar.CanReceive(), !c.waiting);
    }
}

TEST_F(FreeCalendarTest, ItsSliceRoundTripsThroughTheSaveText) {
    FreeCalendar first(FreeCalendarSavedData{});
    Advance(20 * 60);
    Tick();
    ASSERT_TRUE(first.OnBonusRecived());
    // Saves partway through a cooldown, so the remaining time has to survive as well: 28800 - 600
    // = 28200 seconds.
    Advance(600);
    Tick();
    const std::string text = Engine::ToJsonText(first.GetData());
    FreeCalendar second(Engine::FromJsonText<FreeCalendarSavedData>(text));
    EXPECT_EQ(Engine::ToJsonText(second.GetData()), text);
    EXPECT_EQ(second.DaysReceived(), 1);
    EXPECT_DOUBLE_EQ(second.Timer().LeftTime(), 480 * 60 - 600);
}

// The defaults make a day that passes, so a case spells out only what it breaks. With reward false
// the other reward arguments have no effect.
Game::Config::NamedAsset<FreeCalendarConfig> Day(int day, Game::RewardType type = Game::RewardType::Gems,
                                                 double count = 10, int inspiration = 0, bool reward = true) {
    auto config = std::make_shared<FreeCalendarConfig>();
    config->Day = day;
    if (reward) {
        Game::Purchasing::Data::SingleOfferData line;
        line.Type = type;
        line.Count = count;
        line.ParamValue = inspiration;
        config->Rewards.push_back(line);
    }
    // The asset name is what the expected messages quote, such as "Day0".
    return {"Day" + std::to_string(day), config};
}

TEST(FreeCalendarConfigTest, DaysRunFromOneEachWithARewardThatGrants) {
    using Game::RewardType;
    struct Case {
        const char* name;
        std::vector<Game::Config::NamedAsset<FreeCalendarConfig>> assets;
        std::string expected;
    };
    // The sound case lists day 2 before day 1: the order of the assets does not matter, only that
    // the days leave no gap from 1.
    const std::vector<Case> cases = {
        {"sound", {Day(2), Day(1, RewardType::GoldInspiration, 1, 1), Day(3)}, ""},
        {"no day", {}, "FreeCalendarConfig: the calendar needs at least one day"},
        {"the same day twice", {Day(1), Day(1)}, "\"Day1\": FreeCalendarConfig.Day: the Id 1 is also used"},
        {"day zero", {Day(0), Day(1)}, "\"Day0\": FreeCalendarConfig.Day: a day must be 1 or more"},
        {"a gap", {Day(1), Day(3)}, "FreeCalendarConfig.Day: no day has the Id 2"},
        {"not from one", {Day(2)}, "FreeCalendarConfig.Day: no day has the Id 1"},
        {"no reward", {Day(1, RewardType::Gems, 10, 0, false)}, "\"Day1\": FreeCalendarConfig.Rewards: the day has no reward"},
        {"a reward of no kind", {Day(1, RewardType::Null)}, "\"Day1\": FreeCalendarConfig.Rewards[0].Type"},
        {"nothing to grant", {Day(1, RewardType::Gold, 0)}, "\"Day1\": FreeCalendarConfig.Rewards[0].Count"},
        {"an unknown inspiration",
         {Day(1, RewardType::GoldInspiration, 1, 42)},
         "\"Day1\": FreeCalendarConfig.Rewards[0].ParamValue: no inspiration has the Id 42"},
    };
    for (const Case& c : cases) {
        std::string error;
        try {
            FreeCalendarConfig::Check(c.assets);
        } catch (const std::exception& e) {
            error = e.what();
        }
        // An empty string is found in any text, so the case that must not throw needs an equality
        // check instead of find.
        if (c.expected.empty())
            EXPECT_EQ(error, "") << c.name;
        else
            EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
