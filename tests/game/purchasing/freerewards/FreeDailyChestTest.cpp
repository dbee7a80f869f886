// The daily chest on a hand-moved local clock: a new game can take it at once;
// once taken it is back on the next local date, not 24 hours later; its slice
// round-trips.
#include "game/purchasing/FreeDailyChest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/RecordReader.h"
#include "engine/data/RecordWriter.h"
#include "engine/time/Clock.h"
#include "support/EngineFixture.h"
#include "support/ScopedTimeZone.h"

namespace {

using Game::FreeDailyChest;
using Game::Data::FreeDailyChestData;

// Each test sets the local time with At, takes or loads a chest and asks it again at another time.
// The answer for today is worked out from the stored date when asked, so one chest can be tested
// on both sides of midnight without being rebuilt. The clock override is shared by the whole
// process, so the fixture has to clear it.
class FreeDailyChestTest : public IsleTest::EngineTest {
protected:
    // The override goes last, so the base class is still taken down under the test's clock.
    void TearDown() override {
        EngineTest::TearDown();
        Engine::Clock::ClearOverride();
    }
    static void At(int day, int hour, int minute) {
        Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, day, hour, minute, 0));
    }
};

TEST_F(FreeDailyChestTest, ANewGameTakesTheChestAtOnceAndCountsFromOne) {
    At(10, 9, 0);
    FreeDailyChest chest(FreeDailyChestData{});
    EXPECT_FALSE(chest.IsReceivedToday());
    EXPECT_EQ(chest.Day(), 1);
    int raised = 0;
    Pelm::ScopedConnection recived = chest.Recived().Subscribe([&] { ++raised; });
    chest.Recive();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(chest.Day(), 2);
    EXPECT_TRUE(chest.IsReceivedToday());
    // Taken at 9:00, but the stored value is the start of that day.
    EXPECT_EQ(chest.DateDayRecived(), Engine::DateTime::FromLocal(2024, 5, 10));
}

TEST_F(FreeDailyChestTest, TakenLateInTheDayItIsBackAfterMidnightInEveryZone) {
    // In these zone strings the sign is reversed: EST5 is behind UTC and NZST-12 ahead. In New
    // York 23:59 on 10 May is already 11 May in UTC, and in New Zealand midnight on 11 May is
    // still 10 May there, so comparing UTC dates would fail.
    for (const char* zone : {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "NZST-12NZDT,M9.5.0,M4.1.0/3"}) {
        SCOPED_TRACE(zone);
        TestSupport::ScopedTimeZone tz(zone);
        At(10, 23, 59);
        FreeDailyChest chest(FreeDailyChestData{});
        chest.Recive();
        At(11, 0, 0);
        EXPECT_TRUE(chest.DateDayRecived() < Engine::Clock::Today());
        EXPECT_FALSE(chest.IsReceivedToday());
        // Back on the 10th the same chest counts as taken again, since asking on the 11th changed
        // nothing.
        At(10, 23, 59);
        EXPECT_TRUE(chest.IsReceivedToday());
    }
}

TEST_F(FreeDailyChestTest, ItsSliceRoundTripsAndASavedDayIsKept) {
    At(10, 15, 30);
    struct Case {
        const char* name;
        FreeDailyChestData data;
        bool today;
        int day;
    };
    // A saved day of 0 loads as 1; a day of 4 stays 4 whether or not today's chest was taken.
    const std::vector<Case> cases = {
        {"taken today", {Engine::DateTime::FromLocal(2024, 5, 10).ToFileTime(), 4}, true, 4},
        {"taken yesterday", {Engine::DateTime::FromLocal(2024, 5, 9).ToFileTime(), 4}, false, 4},
        {"no day saved", {Engine::DateTime::FromLocal(2024, 5, 9).ToFileTime(), 0}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeDailyChest chest(c.data);
        EXPECT_EQ(chest.IsReceivedToday(), c.today);
        EXPECT_EQ(chest.Day(), c.day);
        // The text comes from the loaded chest, not from the case, so the day corrected from 0 to
        // 1 is what must round-trip.
        const std::string text = Engine::ToJsonText(chest.GetData());
        FreeDailyChest again(Engine::FromJsonText<FreeDailyChestData>(text));
        EXPECT_EQ(Engine::ToJsonText(again.GetData()), text);
    }
}

}  // namespace
