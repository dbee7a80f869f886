// The ticker's countdowns and TimeTick handlers keep the order of one event:
// subscription order, a restart moves to the end, what is added during a tick
// waits for the next, what is removed during a tick is not called again. A
// place not visited yet in a tick has not had that tick's time taken off.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/time/ProgressTimer.h"
#include "framework/time/TimeFixture.h"

using Pelm::Time::Timer::ProgressTimer;

namespace {

class TickOrderTest : public IsleTest::TimeTest {
protected:
    void Tick(float seconds = 0.05f) { ticker->OnTimeTick(seconds); }
    // Notes the timer's completions under its name.
    Pelm::ScopedConnection Note(ProgressTimer& timer, std::string name) {
        return timer.Completed().Subscribe([this, name] { order.push_back(name); });
    }
    Pelm::ScopedConnection Handler(std::string name) {
        return ticker->TimeTick().Subscribe([this, name](float) { order.push_back(name); });
    }
    std::vector<std::string> order;
};

TEST_F(TickOrderTest, CountdownsAndHandlersRunInSubscriptionOrder) {
    ProgressTimer a, b;
    a.Start(0.05, 0);
    Pelm::ScopedConnection h1 = Handler("h1");
    b.Start(0.05, 0);
    Pelm::ScopedConnection h2 = Handler("h2");
    Pelm::ScopedConnection na = Note(a, "a"), nb = Note(b, "b");
    Tick();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "h1", "b", "h2"}));

    // Restarted, a goes to the end.
    order.clear();
    b.Start(0.05, 0);
    a.Start(0.05, 0);
    Tick();
    EXPECT_EQ(order, (std::vector<std::string>{"h1", "h2", "b", "a"}));
}

TEST_F(TickOrderTest, ARestartOrAStartDuringATickWaitsForTheNext) {
    ProgressTimer a, late;
    a.Start(0.05, 0);
    int restarts = 0;
    Pelm::ScopedConnection again = a.Completed().Subscribe([&] {
        a.Start(0.05, 0);
        if (++restarts == 1) late.Start(0.01, 0);
    });
    Pelm::ScopedConnection nl = Note(late, "late");
    Tick();
    EXPECT_EQ(restarts, 1);  // not run out twice in one tick
    EXPECT_TRUE(order.empty());
    Tick();
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(order, std::vector<std::string>{"late"});
}

TEST_F(TickOrderTest, WhatAnEarlierHandlerStopsIsNotCalledAgain) {
    ProgressTimer a, b;
    a.Start(0.05, 0);
    b.Start(0.05, 0);
    Pelm::ScopedConnection stop = a.Completed().Subscribe([&] { b.Stop(); });
    Pelm::ScopedConnection nb = Note(b, "b");
    Pelm::ScopedConnection h;
    Pelm::ScopedConnection drop = ticker->TimeTick().Subscribe([&](float) { h.Disconnect(); });
    h = ticker->TimeTick().Subscribe([&](float) { order.push_back("h"); });
    Tick();
    EXPECT_TRUE(order.empty()) << order.front();
    EXPECT_FALSE(b.IsActive());
    Tick();
    EXPECT_TRUE(order.empty());
}

TEST_F(TickOrderTest, TicksAreReadOnlyWhileSomeoneListens) {
    ProgressTimer timer;
    timer.Start(1, 0);
    Tick();
    std::vector<double> read;
    {
        Pelm::ScopedConnection c = timer.Tick().Subscribe([&](double left) { read.push_back(left); });
        Tick();
        ASSERT_EQ(read.size(), 1u);
        EXPECT_DOUBLE_EQ(read[0], 1.0 - 0.05f - 0.05f);
    }
    Tick();
    EXPECT_EQ(read.size(), 1u);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 1.0 - 0.05f - 0.05f - 0.05f);  // counted down all the same
}

TEST_F(TickOrderTest, ManyCountdownsComeAndGoWithoutLosingTheirPlace) {
    constexpr int kCount = 1000;
    std::vector<std::unique_ptr<ProgressTimer>> timers;
    std::vector<int> completed;
    std::vector<Pelm::ScopedConnection> notes;
    for (int i = 0; i < kCount; ++i) {
        timers.push_back(std::make_unique<ProgressTimer>());
        timers.back()->Start(0.1 + 0.05 * (i % 3), 0);
        notes.push_back(timers.back()->Completed().Subscribe([&completed, i] { completed.push_back(i); }));
    }
    // Every other one goes: destroyed or stopped.
    for (int i = 0; i < kCount; i += 2) {
        if (i % 4 == 0)
            timers[i].reset();
        else
            timers[i]->Stop();
    }
    EXPECT_EQ(ticker->TimeTick().HandlerCount(), static_cast<std::size_t>(kCount / 2));
    Tick();
    EXPECT_TRUE(completed.empty());
    for (int i = 1; i < kCount; i += 2) EXPECT_NEAR(timers[i]->LeftTime(), 0.05 + 0.05 * (i % 3), 1e-6);
    Tick(0.1f);
    Tick(0.1f);
    // In their order, the shorter ones in an earlier tick.
    std::vector<int> expected;
    for (int round = 0; round < 3; ++round)
        for (int i = 1; i < kCount; i += 2)
            if ((round == 0 && i % 3 < 2) || (round == 1 && i % 3 == 2)) expected.push_back(i);
    EXPECT_EQ(completed, expected);
    EXPECT_EQ(ticker->TimeTick().HandlerCount(), 0u);
}

TEST_F(TickOrderTest, AHandlerSeesTheTickTakenOffOnlyWhereTheTickHasPassed) {
    ProgressTimer before, after;
    before.Start(1, 0);
    double readBefore = 0, readAfter = 0;
    Pelm::ScopedConnection look = ticker->TimeTick().Subscribe([&](float) {
        readBefore = before.LeftTime();
        readAfter = after.LeftTime();
    });
    after.Start(1, 0);
    Tick();
    EXPECT_EQ(readBefore, 1.0 - 0.05f);
    EXPECT_EQ(readAfter, 1.0);
    EXPECT_EQ(after.LeftTime(), 1.0 - 0.05f);
}

TEST_F(TickOrderTest, AReductionDuringATickCountsWithTheTickAtTheTimersOwnPlace) {
    struct Case {
        const char* name;
        double left;
        double reduce;
        bool placedAfter;  // the timer's place comes after the reducing handler
        std::vector<std::string> firstTick;
        double leftAfterFirstTick;  // while it still runs
        std::vector<std::string> secondTick;
    };
    const Case cases[] = {
        // 0.08 - 0.05 leaves 0.03, which the tick then takes: out at its own place, after the reducer.
        {"not visited yet", 0.08, 0.05, true, {"reduce", "x", "h"}, 0, {"h"}},
        // Already visited in this tick, it runs out at the next one.
        {"visited", 0.2, 0.1, false, {"reduce", "h"}, 0.2 - 0.05f - 0.1f, {"x", "h"}},
        // Time given back keeps a timer that was about to run out going.
        {"time given back", 0.04, -1, true, {"reduce", "h"}, 0.04 + 1 - 0.05f, {"h"}},
        // Taken to zero by the reduction itself, it runs out there and then.
        {"out within the reduction", 0.08, 0.1, true, {"x", "reduce", "h"}, 0, {"h"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        order.clear();
        ProgressTimer x;
        if (!c.placedAfter) x.Start(10, c.left);
        Pelm::ScopedConnection reducer = ticker->TimeTick().Subscribe([&](float) {
            x.Reduce(c.reduce);
            order.push_back("reduce");
        });
        if (c.placedAfter) x.Start(10, c.left);
        Pelm::ScopedConnection h = Handler("h");
        Pelm::ScopedConnection note = Note(x, "x");
        Tick();
        EXPECT_EQ(order, c.firstTick);
        if (x.IsActive()) {
            EXPECT_EQ(x.LeftTime(), c.leftAfterFirstTick);
        }
        reducer.Disconnect();
        order.clear();
        Tick();
        EXPECT_EQ(order, c.secondTick);
    }
}

TEST_F(TickOrderTest, ATickReaderJoiningDuringATickIsReadFromItsPlaceOn) {
    ProgressTimer passed;
    passed.Start(1, 0);
    std::vector<std::string> reads;
    std::vector<Pelm::ScopedConnection> readers;
    const auto read = [&](ProgressTimer& timer, std::string name) {
        readers.push_back(timer.Tick().Subscribe([&reads, name](double) { reads.push_back(name); }));
    };
    ProgressTimer ahead;
    bool joined = false;
    Pelm::ScopedConnection join = ticker->TimeTick().Subscribe([&](float) {
        if (joined) return;
        joined = true;
        read(passed, "passed");
        read(ahead, "ahead");
    });
    ahead.Start(1, 0);
    Tick();
    EXPECT_EQ(reads, std::vector<std::string>{"ahead"});
    reads.clear();
    Tick();
    EXPECT_EQ(reads, (std::vector<std::string>{"passed", "ahead"}));

    // Left and joined again within one tick, a reader is read once, not twice.
    readers.clear();
    bool rejoined = false;
    Pelm::ScopedConnection rejoin = ticker->TimeTick().Subscribe([&](float) {
        if (rejoined) return;
        rejoined = true;
        read(ahead, "ahead");
    });
    reads.clear();
    Tick();
    EXPECT_TRUE(reads.empty());
    Tick();
    EXPECT_EQ(reads, std::vector<std::string>{"ahead"});
}

TEST_F(TickOrderTest, ATimeLeftThatIsNoNumberNeverRunsOutNorHoldsUpTheOthers) {
    ProgressTimer broken, endless, fine;
    broken.Start(10, std::numeric_limits<double>::quiet_NaN());
    endless.Start(10, std::numeric_limits<double>::infinity());
    fine.Start(0.1, 0);
    Pelm::ScopedConnection nb = Note(broken, "broken"), ne = Note(endless, "endless"),
                           nf = Note(fine, "fine");
    for (int i = 0; i < 100; ++i) Tick();
    EXPECT_EQ(order, std::vector<std::string>{"fine"});
    EXPECT_TRUE(std::isnan(broken.LeftTime()));
    EXPECT_TRUE(std::isinf(endless.LeftTime()));
}

TEST_F(TickOrderTest, CountdownsOutliveTheirTickerStandingStill) {
    ProgressTimer timer;
    timer.Start(10, 4);
    Tick(1);
    Engine::Object::Destroy(ticker->gameObject());
    Frames(1);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 3);
    timer.Reduce(1);
    EXPECT_DOUBLE_EQ(timer.LeftTime(), 2);
    timer.Stop();
    EXPECT_FALSE(timer.IsActive());
}

}  // namespace
