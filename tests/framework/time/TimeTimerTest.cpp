/*
 * Runs TimeTimer against a wall clock that stands still until a test moves it, so remaining times
 * can be compared exactly. Advance moves only the clock; a running timer notices at the ticker's
 * next tick, raised through Frames or a direct OnTick call, so the clock has to be moved first and
 * the tick has to follow. The later tests pass a timer's state through TimerData and check what a
 * running, an expired or an incomplete record turns into when it is loaded.
 */
#include "framework/time/TimeTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/RecordReader.h"
#include "engine/time/Clock.h"
#include "framework/EventRecorder.h"
#include "framework/time/TimeFixture.h"

using Engine::Clock;
using Engine::DateTime;
using Pelm::Time::Timer::TimeTimer;
using Pelm::Time::Timer::Data::TimerData;

namespace {

class TimeTimerTest : public IsleTest::TimeTest {
protected:
    // Counts from the clock at the moment of the call, so the same argument gives a later date
    // after an Advance. A negative amount gives a date in the past.
    static std::int64_t FileTimeIn(double seconds) { return Clock::Now().AddSeconds(seconds).ToFileTime(); }
};

// Writes down what one timer raises, in order. The handlers capture this, so a journal must stay
// where it was built. Tests declare it after the timer, so it is destroyed first.
struct Journal {
    explicit Journal(TimeTimer& t)
        : started(t.Started().Subscribe([this] { events.push_back("Started"); })),
          stopped(t.Stopped().Subscribe([this] { events.push_back("Stopped"); })),
          tick(t.Tick().Subscribe([this](double left) { ticks.push_back(left); })) {}
    // Both lists are declared before the connections: they exist before a handler can run, and the
    // connections are gone before the lists are destroyed.
    std::vector<std::string> events;
    std::vector<double> ticks;
    Pelm::ScopedConnection started, stopped, tick;
};

TEST_F(TimeTimerTest, AddOnAnIdleTimerStartsItAndASecondAddExtendsIt) {
    TimeTimer timer;
    Journal journal(timer);
    timer.Add(60);
    EXPECT_EQ(journal.events, std::vector<std::string>{"Started"});
    // Add raises a tick of its own, before any frame has run, so a display can show 60 at once.
    ASSERT_EQ(journal.ticks.size(), 1u);
    EXPECT_DOUBLE_EQ(journal.ticks[0], 60);
    EXPECT_EQ(timer.StartTime(), Clock::Now());
    EXPECT_DOUBLE_EQ(timer.TargetTime(), 60);

    timer.Add(60);
    EXPECT_EQ(journal.events.size(), 1u);  // no second Started
    EXPECT_DOUBLE_EQ(journal.ticks.back(), 120);
    // The target is the whole span from start to end, 60 + 60, and not the time still left.
    EXPECT_DOUBLE_EQ(timer.TargetTime(), 120);
}

TEST_F(TimeTimerTest, FollowsTheClockOnEveryTickAndStopsAtTheFirstCheckAtOrAfterTheEnd) {
    TimeTimer timer;
    Journal journal(timer);
    timer.Add(1);
    Advance(0.5);
    Frames(1, 0.05);
    EXPECT_DOUBLE_EQ(journal.ticks.back(), 0.5);
    // The new value comes from the clock, which moved 0.5 s, and not from the frame's 0.05 s.
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 0.5);
    EXPECT_DOUBLE_EQ(timer.GetProgress(), 0.5);

    Advance(0.5);  // exactly the end
    Frames(1, 0.05);
    // Zero time left already counts as over here, while TimerBehaviour still ticks at that moment.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"Started", "Stopped"}));
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(timer.LeftTime(), 0);
    // A stopped timer gives up its ticker subscription, so idle timers cost nothing per tick.
    EXPECT_EQ(ticker->Tick().HandlerCount(), 0u);
}

TEST_F(TimeTimerTest, ReduceAndClockChangesMoveTheEnd) {
    TimeTimer timer;
    Journal journal(timer);
    timer.Reduce(5);  // idle: nothing
    EXPECT_TRUE(journal.events.empty());

    timer.Add(100);
    timer.Reduce(30);
    EXPECT_DOUBLE_EQ(journal.ticks.back(), 70);
    Advance(-50);  // the clock is put back: the timer gets longer
    ticker->OnTick();
    // The time left is end minus now: 70 - (-50) = 120.
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 120);
    Advance(500);  // and forward: it ends at the next check
    ticker->OnTick();
    EXPECT_FALSE(timer.IsActive());
    timer.Add(10);
    // 10 - 20 falls below zero, so Reduce itself stops the timer, without waiting for a tick or a
    // clock change.
    timer.Reduce(20);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"Started", "Stopped", "Started", "Stopped"}));
}

TEST_F(TimeTimerTest, ZeroOrNegativeAmountsStartAndStopAtOnce) {
    for (double seconds : {0.0, -5.0}) {
        TimeTimer timer;
        Journal journal(timer);
        // Such an amount is not ignored: the timer starts, finds nothing left and stops, all
        // inside Add. Listeners therefore get a complete pair of events.
        timer.Add(seconds);
        EXPECT_EQ(journal.events, (std::vector<std::string>{"Started", "Stopped"})) << seconds;
        EXPECT_FALSE(timer.IsActive());
    }
}

// Stop does not ask whether the timer is running, so a Stopped event alone does not prove that a
// run has ended.
TEST_F(TimeTimerTest, StopRaisesEvenOnAnIdleTimer) {
    TimeTimer timer;
    CallCounter stopped(timer.Stopped());
    timer.Stop();
    timer.Stop();
    EXPECT_EQ(stopped.count, 2);
}

TEST_F(TimeTimerTest, ProgressOfATimerThatIsNotRunningIsZero) {
    TimeTimer timer;
    EXPECT_EQ(timer.GetProgress(), 0);
    timer.Add(10);
    timer.Stop();
    EXPECT_EQ(timer.GetProgress(), 0);
    // Active but with no span at all (a record whose start equals its end).
    TimeTimer flat(TimerData{true, FileTimeIn(5), FileTimeIn(5)});
    ASSERT_TRUE(flat.IsActive());
    // Start and end both lie five seconds ahead, so there is time left while the span between them
    // is zero. Progress has to be a plain 0 here and not the result of a division by zero.
    EXPECT_EQ(flat.GetProgress(), 0);
}

TEST_F(TimeTimerTest, RecordsSaveTheEndAsOfTheLastCheck) {
    TimeTimer timer;
    timer.Add(90);
    Advance(0.03);  // no check since
    const TimerData data = timer.GetData();
    EXPECT_TRUE(data.IsActive);
    EXPECT_EQ(data.StartDate, Start().ToFileTime());
    // The saved end is the current clock plus the time left at the last check. That check saw 90 s
    // and the clock has since moved 0.03 s, so the record ends 90.03 s after the start.
    EXPECT_EQ(data.EndDate, FileTimeIn(90));

    TimeTimer idle;
    const TimerData idleData = idle.GetData();
    EXPECT_FALSE(idleData.IsActive);
    // With nothing left to add, an idle timer's end is simply now.
    EXPECT_EQ(idleData.EndDate, Clock::Now().ToFileTime());

    // Fixes the key names and their order in the saved text; a renamed field would no longer match
    // records written earlier.
    EXPECT_EQ(Engine::ToJsonText(TimerData{true, 1, 2}), R"({"IsActive":true,"StartDate":1,"EndDate":2})");
}

TEST_F(TimeTimerTest, ARunningTimerSurvivesARestartThroughItsRecord) {
    auto timer = std::make_unique<TimeTimer>();
    timer->Add(3600);
    const std::string saved = Engine::ToJsonText(timer->GetData());
    // Only the saved text carries the state over from here on.
    timer.reset();

    Advance(600);  // the game was closed for ten minutes
    TimeTimer restored(Engine::FromJsonText<TimerData>(saved));
    EXPECT_TRUE(restored.IsActive());
    EXPECT_EQ(restored.StartTime(), Start());
    // 3600 - 600 = 3000 is left, while the target stays 3600 because the record keeps the original
    // start.
    EXPECT_DOUBLE_EQ(restored.LeftTime(), 3000);
    EXPECT_DOUBLE_EQ(restored.TargetTime(), 3600);
}

TEST_F(TimeTimerTest, ATimerThatEndedWhileTheGameWasClosedLoadsIdleAndSilent) {
    auto timer = std::make_unique<TimeTimer>();
    timer->Add(60);
    const TimerData saved = timer->GetData();
    timer.reset();

    Advance(3600);
    TimeTimer restored;
    Journal journal(restored);
    // Loads through Add and not through the constructor, so that the journal is already listening
    // and would catch a Started, Stopped or Tick raised by the load.
    restored.Add(saved);
    EXPECT_FALSE(restored.IsActive());
    EXPECT_TRUE(journal.events.empty());
    EXPECT_TRUE(journal.ticks.empty());
    // Its owner sees the end in the past and settles the outcome at load.
    EXPECT_LE(saved.EndDate, Clock::Now().ToFileTime());
}

TEST_F(TimeTimerTest, RecordsWithUnsetDatesOrInactiveOnesStayIdle) {
    struct Case {
        TimerData record;
        bool active;
    };
    // A date of 0 means unset and is replaced by the current clock. The active flag alone is not
    // enough: the end must also lie after now.
    const Case cases[] = {
        {{true, 0, 0}, false},                           // both dates become now: already over
        {{false, 0, FileTimeIn(60)}, false},             // not active
        {{true, 0, FileTimeIn(60)}, true},               // a start of 0 becomes now
        {{true, FileTimeIn(-30), FileTimeIn(30)}, true},
    };
    for (const Case& c : cases) {
        TimeTimer timer(c.record);
        EXPECT_EQ(timer.IsActive(), c.active) << Engine::ToJsonText(c.record);
    }
    TimeTimer fromUnsetStart(TimerData{true, 0, FileTimeIn(60)});
    EXPECT_EQ(fromUnsetStart.StartTime(), Clock::Now());
    TimeTimer halfway(TimerData{true, FileTimeIn(-30), FileTimeIn(30)});
    // Start 30 s ago, end 30 s ahead: 30 of 60 s have passed.
    EXPECT_DOUBLE_EQ(halfway.GetProgress(), 0.5);
}

TEST_F(TimeTimerTest, ADestroyedTimerLeavesTheTicker) {
    auto timer = std::make_unique<TimeTimer>();
    timer->Add(60);
    EXPECT_EQ(ticker->Tick().HandlerCount(), 1u);
    timer.reset();
    EXPECT_EQ(ticker->Tick().HandlerCount(), 0u);
    // Each 0.05 s frame reaches the ticker's interval, so a handler left behind would be called on
    // a destroyed timer here.
    Frames(3, 0.05);
}

}  // namespace
