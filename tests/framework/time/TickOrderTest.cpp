// The ticker's countdowns and TimeTick handlers keep the order of one event:
// subscription order, a restart moves to the end, what is added during a tick
// waits for the next, what is removed during a tick is not called again.
#include <gtest/gtest.h>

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
