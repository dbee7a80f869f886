/*
 * Checks a timer component that compares the wall clock with its end date on each frame. The clock
 * moves only through Advance, and a frame must follow before the component can react.
 */
#include "framework/time/TimerBehaviour.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/EventRecorder.h"
#include "framework/time/TimeFixture.h"

using Engine::Clock;
using Engine::TimeSpan;
using PelmLibrary::Time::UI::TimerBehaviour;

namespace {

class TimerBehaviourTest : public IsleTest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        timer = Engine::GameObject::Create("Timer")->AddComponent<TimerBehaviour>();
    }
    TimerBehaviour* timer = nullptr;
};

TEST_F(TimerBehaviourTest, TicksEveryFrameAndStopsOnTheFirstFrameStrictlyAfterItsEnd) {
    CallCounter started(timer->Started());
    CallCounter stopped(timer->Stoped());
    ValueRecorder<TimeSpan> left(timer->Tick());
    timer->StartTimer(1.0);
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(timer->StartTime(), Clock::Now());

    Frames(1);
    Advance(1);  // exactly at the end: still a tick, of zero
    Frames(1);
    EXPECT_EQ(stopped.count, 0);
    ASSERT_EQ(left.Count(), 2u);
    EXPECT_EQ(left.values[0], TimeSpan::FromSeconds(1));
    EXPECT_EQ(left.values[1], TimeSpan());

    // One millisecond past the end is enough. The second frame shows that Stoped is not raised
    // again, and the count of ticks below shows that the stopping frame raises none.
    Advance(0.001);
    Frames(2);
    EXPECT_EQ(stopped.count, 1);
    EXPECT_FALSE(timer->IsActive());
    EXPECT_EQ(left.Count(), 2u);
}

TEST_F(TimerBehaviourTest, EveryFormSetsTheSameEnd) {
    // The clock stands still during this test, so a duration and a date lead to exactly equal
    // ends. Each start replaces the running one without a stop in between.
    const Engine::DateTime end = Clock::Now().AddSeconds(90);
    timer->StartTimer(90.0);
    EXPECT_EQ(timer->EndTime(), end);
    timer->StartTimer(TimeSpan::FromSeconds(90));
    EXPECT_EQ(timer->EndTime(), end);
    timer->StartTimer(end);
    EXPECT_EQ(timer->EndTime(), end);
    const Engine::DateTime start = Clock::Now().AddSeconds(-10);
    timer->StartTimer(start, end);
    EXPECT_EQ(timer->StartTime(), start);
    EXPECT_EQ(timer->EndTime(), end);
}

TEST_F(TimerBehaviourTest, StopAlwaysRaisesAndSilentStopNever) {
    CallCounter stopped(timer->Stoped());
    timer->Stop();
    EXPECT_EQ(stopped.count, 1);
    timer->StartTimer(10.0);
    timer->SilentStop();
    EXPECT_FALSE(timer->IsActive());
    // Passes the old end on purpose: if SilentStop had left the timer running, these frames would
    // raise a second stop.
    Advance(20);
    Frames(2);
    EXPECT_EQ(stopped.count, 1);
}

}  // namespace
