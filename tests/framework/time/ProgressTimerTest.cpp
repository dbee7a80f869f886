/*
 * Drives countdown timers with frames of fixed length and checks their events, time left and saved
 * records. A running timer hangs on the fixture's ticker as a handler; each tick takes time off
 * and raises Tick, or on reaching zero Stopped and then Completed. The tests also cover what
 * handlers may do from inside a tick, and that a timer leaves the ticker when it is destroyed.
 */
#include "framework/time/ProgressTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/RecordReader.h"
#include "framework/EventRecorder.h"
#include "framework/time/TimeFixture.h"

using Pelm::Time::Timer::ProgressTimer;
using Pelm::Time::Timer::Data::ProgressTimerData;

namespace {

class ProgressTimerTest : public IsleTest::TimeTest {
protected:
    // Ticks of exactly 0.05 s, one per frame.
    void Ticks(int n) { Frames(n, 0.05); }
};

// Writes every event of a timer into one list, to check their order.
struct Journal {
    explicit Journal(ProgressTimer& t)
        : started(t.Started().Subscribe([this] { events.push_back("Started"); })),
          stopped(t.Stopped().Subscribe([this] { events.push_back("Stopped"); })),
          completed(t.Completed().Subscribe([this] { events.push_back("Completed"); })),
          tick(t.Tick().Subscribe([this](double left) { ticks.push_back(left); })) {}
    std::vector<std::string> events;
    std::vector<double> ticks;
    // Declared after the lists, so the connections are made once the lists exist and are dropped
    // before them. The handlers hold this, so a Journal must stay where it was built.
    Pelm::ScopedConnection started, stopped, completed, tick;
};

TEST_F(ProgressTimerTest, CountsDownInTicksAndCompletesAfterStopping) {
    ProgressTimer timer;
    Journal journal(timer);
    // The second argument is the time left to begin with; 0 stands for the full period.
    timer.Start(10, 0);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.LeftTime(), 10);
    EXPECT_EQ(timer.GetProgress(), 1);

    Ticks(3);
    ASSERT_EQ(journal.ticks.size(), 3u);
    EXPECT_NEAR(journal.ticks[0], 9.95, 1e-6);
    EXPECT_NEAR(journal.ticks[1], 9.90, 1e-6);
    EXPECT_NEAR(journal.ticks[2], 9.85, 1e-6);

    Ticks(97);
    // Progress is the share still left: 100 ticks of 0.05 s have used 5 of the 10 seconds.
    EXPECT_NEAR(timer.GetProgress(), 0.5, 1e-5);

    // 100 ticks would do; the 10 spare ones absorb rounding and show that a finished timer raises
    // nothing more.
    Ticks(110);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"Started", "Stopped", "Completed"}));
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(timer.LeftTime(), 0);
    // The tick that reached zero raised no Tick of its own.
    EXPECT_GT(journal.ticks.back(), 0);
}

TEST_F(ProgressTimerTest, ACompletedHandlerCanStartTheNextRound) {
    ProgressTimer timer;
    int rounds = 0;
    Pelm::ScopedConnection again = timer.Completed().Subscribe([&] {
        ++rounds;
        EXPECT_FALSE(timer.IsActive());
        EXPECT_EQ(timer.LeftTime(), 0);
        timer.Start(0.1, 0);
    });
    timer.Start(0.1, 0);
    // A round of 0.1 s takes two ticks, so six ticks finish three rounds, and the third completion
    // has already started a fourth.
    Ticks(6);
    EXPECT_EQ(rounds, 3);
    EXPECT_TRUE(timer.IsActive());
}

TEST_F(ProgressTimerTest, RestartingARunningTimerRaisesStartedAgainAndTicksOnce) {
    ProgressTimer timer;
    Journal journal(timer);
    timer.Start(10, 4);
    EXPECT_EQ(timer.LeftTime(), 4);
    // Replaces the running countdown without raising Stopped. One Tick afterwards, at 19.95, shows
    // that the old countdown of 4 s is gone and the timer is not attached twice.
    timer.Start(20, 0);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"Started", "Started"}));
    Ticks(1);
    ASSERT_EQ(journal.ticks.size(), 1u);
    EXPECT_NEAR(journal.ticks[0], 19.95, 1e-6);
}

TEST_F(ProgressTimerTest, ReduceActsAsATickAndStopIsSilentWhenIdle) {
    ProgressTimer timer;
    Journal journal(timer);
    // On an idle timer neither call raises an event, not even Stopped.
    timer.Reduce(100);
    timer.Stop();
    EXPECT_TRUE(journal.events.empty());

    timer.Start(60, 30);
    timer.Reduce(10);
    ASSERT_EQ(journal.ticks.size(), 1u);
    EXPECT_NEAR(journal.ticks[0], 20, 1e-9);
    // Only 20 s are left, so taking 100 ends the countdown just as a tick would, with Stopped
    // before Completed.
    timer.Reduce(100);
    EXPECT_EQ(journal.events, (std::vector<std::string>{"Started", "Stopped", "Completed"}));

    // Amounts beyond single precision saturate rather than overflow the conversion.
    timer.Start(60, 0);
    timer.Reduce(1e300);
    EXPECT_FALSE(timer.IsActive());

    timer.Start(60, 0);
    // Stopping by hand clears the time left and raises Stopped but not Completed.
    timer.Stop();
    EXPECT_EQ(journal.events.back(), "Stopped");
    EXPECT_EQ(timer.LeftTime(), 0);
    Ticks(5);
    EXPECT_EQ(journal.events.back(), "Stopped");
}

TEST_F(ProgressTimerTest, ATimerStoppedDuringATickDoesNotCompleteInThatTick) {
    ProgressTimer first;
    ProgressTimer second;
    CallCounter secondCompleted(second.Completed());
    // Both end on the same tick; the first one's completion stops the second.
    Pelm::ScopedConnection stopper = first.Completed().Subscribe([&] { second.Stop(); });
    // The order of the two starts matters: the ticker visits first before second, so the stop
    // arrives before second's turn in that same tick.
    first.Start(0.05, 0);
    second.Start(0.05, 0);
    Ticks(1);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(secondCompleted.count, 0);
}

TEST_F(ProgressTimerTest, RecordsRoundTripAndResumeWhereTheyLeftOff) {
    auto timer = std::make_unique<ProgressTimer>();
    timer->Start(10, 0);
    // 40 ticks take 2 s off the 10, which leaves 8.
    Ticks(40);
    const ProgressTimerData saved = timer->GetData();
    EXPECT_TRUE(saved.IsActive);
    EXPECT_EQ(saved.TargetTime, 10);
    EXPECT_NEAR(saved.LeftTime, 8, 1e-5);

    const std::string text = Engine::ToJsonText(saved);
    // Position 0 means the text begins this way. The value of LeftTime is left out because it
    // carries the rounding of the ticks.
    EXPECT_EQ(text.find("{\"IsActive\":true,\"TargetTime\":10.0,\"LeftTime\":"), 0u) << text;
    timer.reset();  // the game closes; game time stands still meanwhile

    // A timer built from an active record runs at once, without a call to Start.
    ProgressTimer restored(Engine::FromJsonText<ProgressTimerData>(text));
    CallCounter completed(restored.Completed());
    EXPECT_TRUE(restored.IsActive());
    EXPECT_NEAR(restored.LeftTime(), 8, 1e-5);
    // 8 s are 160 ticks, so 159 must not be enough; the two that follow leave one spare for
    // rounding.
    Ticks(159);
    EXPECT_EQ(completed.count, 0);
    Ticks(2);
    EXPECT_EQ(completed.count, 1);
}

TEST_F(ProgressTimerTest, RecordsWithoutTimeLeftOrInactiveOnes) {
    ProgressTimer full(ProgressTimerData{true, 30, 0});
    EXPECT_TRUE(full.IsActive());
    EXPECT_EQ(full.LeftTime(), 30);  // an active record with nothing left restarts a full period

    // The times in an inactive record are ignored, so both read 0 and not 30 and 12.
    ProgressTimer idle(ProgressTimerData{false, 30, 12});
    EXPECT_FALSE(idle.IsActive());
    EXPECT_EQ(idle.LeftTime(), 0);
    EXPECT_EQ(idle.TargetTime(), 0);
    EXPECT_EQ(idle.GetProgress(), 1);  // a period of 0
    idle.Start(ProgressTimerData{false, 30, 12});
    EXPECT_FALSE(idle.IsActive());
    idle.Start(ProgressTimerData{true, 30, 12});
    EXPECT_EQ(idle.LeftTime(), 12);
}

TEST_F(ProgressTimerTest, ADestroyedTimerLeavesTheTicker) {
    auto timer = std::make_unique<ProgressTimer>();
    timer->Start(10, 0);
    EXPECT_EQ(ticker->TimeTick().HandlerCount(), 1u);
    timer.reset();
    EXPECT_EQ(ticker->TimeTick().HandlerCount(), 0u);
    Ticks(2);  // nothing dangles
}

TEST_F(ProgressTimerTest, StartingWithoutATickSourceIsReported) {
    Engine::Object::Destroy(ticker->gameObject());
    // The frame lets the destruction take effect, so Start finds no ticker. It then throws and
    // leaves the timer idle.
    Frames(1);
    ProgressTimer timer;
    EXPECT_THROW(timer.Start(10, 0), std::logic_error);
    EXPECT_FALSE(timer.IsActive());
}

}  // namespace
