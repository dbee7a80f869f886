/*
 * Runs an Initializer component through simulated frames and checks what it calls, in which frame,
 * and when it raises its event. Fake components write their tag and the current frame count into a
 * shared log, and the slow ones also push the clock forward, so a time budget is used up without
 * real waiting. The fixture creates the component, notes the frame of each raise and steps both
 * clocks together. A test fills the component lists first, then calls Init or starts the teardown
 * routine, then runs frames.
 */
#include "framework/init/Initializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Pelm::Initialization;

namespace {

struct Log {
    std::vector<std::string> calls;
};

struct Immediate : IInitiation {
    Log* log;
    std::string tag;
    Immediate(Log* l, std::string t) : log(l), tag(std::move(t)) {}
    void Init() override { log->calls.push_back(tag + "@" + std::to_string(Time::frameCount())); }
};

// Takes `cost` milliseconds of the clock when called.
struct Slow : IThreadInitiation, IDestroyable {
    Log* log;
    std::string tag;
    double cost;
    bool fail = false;
    Slow(Log* l, std::string t, double c) : log(l), tag(std::move(t)), cost(c) {}
    void Init() override { Call("init"); }
    void Destroy() override { Call("destroy"); }
    // The entry is logged before the clock moves and before the throw, so a failing component
    // still shows up in the log.
    void Call(const char* what) {
        log->calls.push_back(tag + ":" + what + "@" + std::to_string(Time::frameCount()));
        Clock::Advance(TimeSpan::FromSeconds(cost / 1000.0));
        if (fail) throw std::runtime_error(tag + " failed");
    }
};

class Init : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With a fixed starting instant, the budget sums rest on the Advance calls made here and
        // not on the speed of the machine.
        Clock::SetOverride(DateTime::FromLocal(2026, 1, 5, 12, 0, 0));
        initializer = GameObject::Create("init")->AddComponent<Initializer>();
        connection =
            Initializer::Initialized().Subscribe([this] { initializedAt.push_back(Time::frameCount()); });
    }
    void TearDown() override {
        // The override is static state; left in place it would reach into later tests.
        Clock::ClearOverride();
        EngineTest::TearDown();
    }
    // A frame of 16 ms on both the frame clock and the wall clock.
    void Frame() {
        // The clock moves before the frame runs, so the first slice already has 16 ms on it when
        // its first component is called.
        Clock::Advance(TimeSpan::FromSeconds(0.016));
        Application::Frame(0.016, 0.016);
    }
    Initializer* initializer = nullptr;
    ScopedConnection connection;
    std::vector<std::int64_t> initializedAt;
    Log log;
};

}  // namespace

// With nothing queued, one frame still goes to the empty list, and the event follows in the next
// one.
TEST_F(Init, EmptyBudgetedListRaisesInitializedTwoFramesLater) {
    initializer->Init();
    Frame();
    EXPECT_TRUE(initializedAt.empty());
    Frame();
    EXPECT_EQ(initializedAt, (std::vector<std::int64_t>{2}));
}

// This list runs inside Init itself, hence frame 0 without a single Frame call.
TEST_F(Init, ImmediateListRunsAtOnceAndSkipsEmptyEntries) {
    Immediate a(&log, "a"), b(&log, "b");
    initializer->SetInitializationComponents({&a, nullptr, &b});
    initializer->Init();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a@0", "b@0"}));
}

// The first slice stands at 16 + 60 = 76 ms after a, still under the budget, so b runs and ends it
// at 136 ms. The fifth call falls in frame 3 and the event comes a frame later.
TEST_F(Init, BudgetOfAboutOneHundredMillisecondsPerFrame) {
    // 60 ms per call and 16 ms frames: two calls fit a slice, the initial wait counting.
    std::vector<Slow> slow;
    for (int i = 0; i < 5; ++i) slow.emplace_back(&log, std::string(1, static_cast<char>('a' + i)), 60.0);
    std::vector<IThreadInitiation*> list;
    // Pointers are taken only once the vector is full; taken while it grows, they would dangle
    // after a reallocation.
    for (auto& s : slow) list.push_back(&s);
    initializer->SetThreadInitializationComponents(list);
    initializer->Init();
    // The cap of six frames turns a missing event into a failed check instead of an endless loop.
    for (int i = 0; i < 6 && initializedAt.empty(); ++i) Frame();
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"a:init@1", "b:init@1", "c:init@2", "d:init@2", "e:init@3"}));
    EXPECT_EQ(initializedAt, (std::vector<std::int64_t>{4}));
}

// The budget is looked at between calls: big leaves the slice at 516 ms, so next has to wait for
// frame 2.
TEST_F(Init, OneSlowCallIsNeverSplit) {
    Slow big(&log, "big", 500.0), next(&log, "next", 1.0);
    initializer->SetThreadInitializationComponents({&big, &next});
    initializer->Init();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"big:init@1", "next:init@2"}));
}

// An exception costs only the component that threw it: good is still called and the event is still
// raised once.
TEST_F(Init, AFailingComponentIsLoggedAndTheQueueGoesOn) {
    Slow bad(&log, "bad", 1.0), good(&log, "good", 1.0);
    bad.fail = true;
    initializer->SetThreadInitializationComponents({&bad, &good});
    LogCapture capture;
    initializer->Init();
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(capture.Contains(LogType::Exception, "bad failed"));
    EXPECT_EQ(log.calls.size(), 2u);
    EXPECT_EQ(initializedAt.size(), 1u);
}

// Each list holds one null, which makes the two errors. Destroy runs at once, so its call carries
// the frame reached after four steps.
TEST_F(Init, AnEmptyEntryOutsideTheImmediateListIsReportedAndSkipped) {
    Slow a(&log, "a", 1.0), b(&log, "b", 1.0);
    initializer->SetThreadInitializationComponents({&a, nullptr, &b});
    initializer->SetDestroyableComponents({nullptr, &a});
    LogCapture capture;
    initializer->Init();
    for (int i = 0; i < 4; ++i) Frame();
    initializer->Destroy();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:init@1", "b:init@1", "a:destroy@4"}));
    EXPECT_EQ(capture.Count(LogType::Error), 2u);
    EXPECT_EQ(initializedAt.size(), 1u);
}

TEST_F(Init, TearDownUsesTheSameBudgetAndRaisesNothing) {
    std::vector<Slow> slow;
    for (int i = 0; i < 3; ++i) slow.emplace_back(&log, std::string(1, static_cast<char>('a' + i)), 60.0);
    initializer->SetDestroyableComponents({&slow[0], &slow[1], &slow[2]});
    auto handle = initializer->StartRoutine(initializer->DestroyAsync());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:destroy@1", "b:destroy@1", "c:destroy@2"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(initializedAt.empty());

    log.calls.clear();
    // The direct call ignores the budget and finishes all three in the current frame. It also
    // shows that the routine did not use up the list.
    initializer->Destroy();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"a:destroy@5", "b:destroy@5", "c:destroy@5"}));
}

// The first start raises in frame 2, before the late handler is attached, and the event is not
// replayed for it. A second Init raises it anew.
TEST_F(Init, LateSubscriberHearsOnlyTheNextStart) {
    initializer->Init();
    for (int i = 0; i < 3; ++i) Frame();
    int late = 0;
    auto c = Initializer::Initialized().Subscribe([&] { ++late; });
    Frame();
    EXPECT_EQ(late, 0);
    initializer->Init();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(late, 1);
}
