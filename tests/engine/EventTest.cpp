#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Connection;
using Engine::EventSource;
using Engine::ScopedConnection;

TEST(Event, RaisesInSubscriptionOrderAndNothingWithoutSubscribers) {
    EventSource<int> e;
    e.Raise(1);  // no subscriber: nothing happens
    std::vector<std::string> calls;
    auto a = e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = e.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
    EXPECT_EQ(e.HandlerCount(), 2u);
}

TEST(Event, DisconnectRemovesOneSubscriptionAndIsSafeAfterTheEventIsGone) {
    int calls = 0;
    Connection c;
    {
        EventSource<> e;
        c = e.Subscribe([&] { ++calls; });
        auto d = e.Subscribe([&] { ++calls; });
        c.Disconnect();
        e.Raise();
        EXPECT_EQ(calls, 1);
        c = d;
    }
    c.Disconnect();  // the event is gone: nothing to do, no crash
    EXPECT_FALSE(c.Connected());
}

TEST(Event, ScopedConnectionUnsubscribesWhenItDies) {
    EventSource<> e;
    int calls = 0;
    {
        ScopedConnection s = e.Subscribe([&] { ++calls; });
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.HandlerCount(), 0u);
}

TEST(Event, HandlerRemovedDuringRaiseIsNotCalledLaterInThatRaise) {
    EventSource<> e;
    std::vector<int> calls;
    Connection second;
    auto first = e.Subscribe([&] {
        calls.push_back(1);
        second.Disconnect();
    });
    second = e.Subscribe([&] { calls.push_back(2); });
    auto third = e.Subscribe([&] { calls.push_back(3); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(Event, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
    EventSource<> e;
    std::vector<int> calls;
    std::vector<Connection> added;
    auto first = e.Subscribe([&] {
        calls.push_back(1);
        if (added.empty()) added.push_back(e.Subscribe([&] { calls.push_back(2); }));
    });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
}

TEST(Event, HandlerMayUnsubscribeItselfAndRaiseAgain) {
    EventSource<int> e;
    std::vector<int> seen;
    Connection self;
    self = e.Subscribe([&](int v) {
        seen.push_back(v);
        self.Disconnect();
        if (v == 1) e.Raise(2);  // nested raise: this handler is already gone
    });
    auto other = e.Subscribe([&](int v) { seen.push_back(10 + v); });
    e.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 12, 11}));
}
