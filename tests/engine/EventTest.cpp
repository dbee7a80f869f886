/*
 * Checks the order in which an EventSource calls its handlers and how a Connection ends a
 * subscription, above all when handlers change the event while it is being raised. The handlers
 * note their calls in a local list or counter, which the test compares after raising. A raise
 * works with the handlers present when it began: those removed meanwhile are skipped, those added
 * wait for the next raise. Connections may outlive their event, and then simply read as not
 * connected.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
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
        // Ends the first subscription only; the raise that follows counts once, through the
        // second.
        c.Disconnect();
        e.Raise();
        EXPECT_EQ(calls, 1);
        // Takes over the subscription that is still live, so that c leaves the block holding a
        // connection whose event is destroyed under it.
        c = d;
    }
    c.Disconnect();  // the event is gone: nothing to do, no crash
    EXPECT_FALSE(c.Connected());
}

TEST(Event, ScopedConnectionUnsubscribesWhenItDies) {
    EventSource<> e;
    int calls = 0;
    {
        // Ends with the block, so the raise inside it counts and the one after it does not.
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
    // Declared before the first handler, which captures it by reference, and assigned before the
    // raise. When the first handler runs, it already names the second subscription.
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
        // The guard adds the handler once only; without it the second raise would subscribe
        // another one.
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
    // Raise(1) notes 1 and removes the first handler. The nested Raise(2) then reaches only the
    // other one, giving 12, before the outer raise goes on to it with 1, giving 11.
    EXPECT_EQ(seen, (std::vector<int>{1, 12, 11}));
}

TEST(Event, OwnerDestroyedDuringRaiseLeavesTheRaiseSafe) {
    struct Owner {
        EventSource<int> changed;
    };
    auto owner = std::make_unique<Owner>();
    std::vector<int> calls;
    auto first = owner->changed.Subscribe([&](int v) {
        calls.push_back(v);
        // The source goes away while its own Raise is still running. The second handler must be
        // called all the same, hence the 11 below.
        owner.reset();  // the handler destroys the event's owner
    });
    Connection second = owner->changed.Subscribe([&](int v) { calls.push_back(10 + v); });
    owner->changed.Raise(1);
    // The raise walked its list to the end; the event is gone afterwards.
    EXPECT_EQ(calls, (std::vector<int>{1, 11}));
    EXPECT_FALSE(second.Connected());
    second.Disconnect();
}

TEST(Event, OwnerDestroyedDuringANestedRaise) {
    auto owner = std::make_unique<EventSource<int>>();
    std::vector<int> calls;
    auto handler = owner->Subscribe([&](int v) {
        calls.push_back(v);
        // The first call raises again with 2, and that inner call destroys the source with two
        // raises under way. Both have to return without touching it.
        if (v == 1)
            owner->Raise(2);
        else
            owner.reset();
    });
    owner->Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(owner, nullptr);
}

// Small functors sit inside the handler list, so the address a handler sees
// tells whether the list was shifted.
struct AddressRecorder {
    // A pointer, because the functor is stored inside the event: the stored copies all write to
    // the one list of the test.
    std::vector<const void*>* seen;
    void operator()() const { seen->push_back(this); }
};

TEST(Event, DisconnectShiftsNoOtherHandler) {
    EventSource<> e;
    std::vector<const void*> seen;
    std::vector<Connection> connections;
    for (int i = 0; i < 10; ++i) connections.push_back(e.Subscribe(AddressRecorder{&seen}));
    e.Raise();
    std::vector<const void*> expected = seen;
    // Index 4 goes before index 0; the other way round, the first erase would move the fifth
    // address to index 3.
    expected.erase(expected.begin() + 4);
    expected.erase(expected.begin());
    seen.clear();
    connections[0].Disconnect();
    connections[4].Disconnect();
    e.Raise();
    // The eight handlers left report the same addresses as before, in the same order, so none was
    // moved.
    EXPECT_EQ(seen, expected);
}

TEST(Event, ManyDisconnectsKeepTheSubscriptionOrder) {
    EventSource<> e;
    std::vector<int> calls;
    std::vector<Connection> connections;
    // Takes i by value, since the handlers run long after the loop variable has changed.
    for (int i = 0; i < 1000; ++i) connections.push_back(e.Subscribe([&calls, i] { calls.push_back(i); }));
    std::vector<int> expected;
    // Keeps 0, 3, 6 up to 999, which is 334 handlers, and ends the other 666. With the ten added
    // below, 344 remain.
    for (int i = 0; i < 1000; ++i) {
        if (i % 3 == 0)
            expected.push_back(i);
        else
            connections[i].Disconnect();
    }
    // Later subscribers come after the survivors, whatever slots they reuse.
    for (int i = 1000; i < 1010; ++i) {
        connections.push_back(e.Subscribe([&calls, i] { calls.push_back(i); }));
        expected.push_back(i);
    }
    e.Raise();
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(e.HandlerCount(), expected.size());
}

TEST(Event, AStaleCopyOfAConnectionLeavesItsSuccessorAlone) {
    EventSource<> e;
    int calls = 0;
    Connection first = e.Subscribe([] {});
    Connection copy = first;
    first.Disconnect();
    // May take the place that the first subscription left free. If the old copy went by place
    // alone, its Disconnect would remove this handler and calls would stay 0.
    Connection next = e.Subscribe([&] { ++calls; });
    copy.Disconnect();  // the subscription it named is over already
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(next.Connected());
}

TEST(Event, HandlerAddedAndRemovedDuringOneRaiseIsNeverCalled) {
    EventSource<> e;
    std::vector<int> calls;
    Connection added;
    auto first = e.Subscribe([&] {
        calls.push_back(1);
        added = e.Subscribe([&] { calls.push_back(2); });
        added.Disconnect();
    });
    e.Raise();
    // Ended before the second raise, which would otherwise note another 1 and add a handler again.
    first.Disconnect();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(e.HandlerCount(), 0u);
}
