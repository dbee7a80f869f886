/*
 * Tests when coroutines started on a behaviour run, wait and end. A test starts a routine on the
 * fixture's host, moves time on with Frames, and compares what the routine recorded with the
 * expected order. Starting a routine already runs it to its first wait, so entries made before
 * that wait are there with no frame run. Several tests finish by checking that the scheduler holds
 * no routine, which shows that an ended one is also dropped from it.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

struct Host : Behaviour {};

class Routines : public IsleTest::EngineTest {
protected:
    Host* host = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

Routine Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await NextFrame{};
    log.push_back("frame " + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    log.push_back("frame " + std::to_string(Time::frameCount()));
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child in");
    co_await NextFrame{};
    log.push_back("child out");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent in");
    // Child runs to its own wait inside this co_await, so both "in" entries are logged before
    // StartRoutine returns. One frame later Child ends and Parent goes on in that same frame.
    co_await Child(log);
    log.push_back("parent out");
}

}  // namespace

TEST_F(Routines, RunToTheFirstWaitAtOnceThenOncePerFrame) {
    auto h = host->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(h.IsRunning());
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame 1", "frame 2"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(Routines, GameTimeAndRealTimeWaits) {
    auto waitGame = [](std::vector<std::string>& l) -> Routine {
        co_await WaitForSeconds{1.0};
        l.push_back("game " + std::to_string(Time::frameCount()));
    };
    auto waitReal = [](std::vector<std::string>& l) -> Routine {
        co_await WaitForSecondsRealtime{1.0};
        l.push_back("real " + std::to_string(Time::frameCount()));
    };
    host->StartRoutine(waitGame(log));
    Time::SetTimeScale(0.5f);  // game time runs at half speed; real time does not
    host->StartRoutine(waitReal(log));
    // Ten frames of 0.25 s: the real wait of 1 s ends on frame 4, while game time gains 0.125 s a
    // frame and reaches 1 s on frame 8.
    Frames(10, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"real 4", "game 8"}));
}

TEST_F(Routines, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    struct Late : Behaviour {
        std::vector<std::string>* log;
        void LateUpdate() override { log->push_back("late"); }
    };
    host->gameObject()->AddComponent<Late>()->log = &log;
    auto r = [](std::vector<std::string>& l) -> Routine {
        co_await EndOfFrame{};
        l.push_back("end");
        // A wait made at the end of a frame is met at the end of the next one, not at once, which
        // is why a second "late" stands between the two "end" entries.
        co_await EndOfFrame{};
        l.push_back("end");
    };
    host->StartRoutine(r(log));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end", "late", "end"}));
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "child in"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "child in", "child out", "parent out"}));
}

TEST_F(Routines, StopByHandDisableAndDestroyAllEndTheRoutine) {
    auto forever = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    };
    int a = 0, b = 0, c = 0;
    auto ha = host->StartRoutine(forever(a));
    Frames(2);
    host->StopRoutine(ha);
    Frames(2);
    // One count at the start and one for each of the two frames before the stop; the two frames
    // after it add none.
    EXPECT_EQ(a, 3);

    host->StartRoutine(forever(b));
    host->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(b, 1);

    auto* other = GameObject::Create("o")->AddComponent<Host>();
    other->StartRoutine(forever(c));
    Object::Destroy(other->gameObject());
    Frames(3);
    EXPECT_EQ(c, 2);  // ran once more in the frame of the destroy
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(Routines, ARoutineMayStopItselfAndStartOthers) {
    RoutineHandle self;
    int others = 0;
    auto other = [](int& n) -> Routine {
        ++n;
        co_return;
    };
    // Captures live in the lambda object and not in the coroutine frame, so r must stay alive
    // until the routine has ended.
    auto r = [&](Host* h) -> Routine {
        // StartRoutine runs this body before its result is assigned to self, so the wait is
        // needed: after it, self names this routine.
        co_await NextFrame{};
        h->StartRoutine(other(others));
        h->StopRoutine(self);
        co_await NextFrame{};
        ADD_FAILURE() << "resumed after stop";
    };
    self = host->StartRoutine(r(host));
    Frames(3);
    EXPECT_EQ(others, 1);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(Routines, ExceptionIsLoggedAndEndsTheRoutine) {
    auto r = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    };
    LogCapture capture;
    host->StartRoutine(r());
    Frames(2);
    EXPECT_TRUE(capture.Contains(LogType::Exception, "routine failed"));
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(Routines, WaitUntilChecksEachFrame) {
    bool flag = false;
    bool done = false;
    auto r = [](bool& f, bool& d) -> Routine {
        // f is itself a reference, so the predicate reads the test's own flag and sees the change
        // made between frames.
        co_await WaitUntil{[&f] { return f; }};
        d = true;
    };
    host->StartRoutine(r(flag, done));
    Frames(3);
    EXPECT_FALSE(done);
    flag = true;
    Frames(1);
    EXPECT_TRUE(done);
}
