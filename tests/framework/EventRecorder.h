// Records what an event carried, for the framework's value tests.
#pragma once

#include <tuple>
#include <vector>

#include "framework/common/Event.h"

template <class... Args>
class EventRecorder {
public:
    explicit EventRecorder(Pelm::Event<Args...>& event)
        : connection_(event.Subscribe([this](Args... args) { calls.emplace_back(args...); })) {}

    std::size_t Count() const { return calls.size(); }
    void Clear() { calls.clear(); }

    std::vector<std::tuple<Args...>> calls;

private:
    Pelm::ScopedConnection connection_;
};

// One-argument events read more easily as a plain list of values.
template <class T>
class ValueRecorder {
public:
    // Any event with Subscribe: Pelm::Event, and the ticker's and the timers' own.
    template <class AnyEvent>
    explicit ValueRecorder(AnyEvent& event)
        : connection_(event.Subscribe([this](T value) { values.push_back(value); })) {}

    std::size_t Count() const { return values.size(); }
    void Clear() { values.clear(); }

    std::vector<T> values;

private:
    Pelm::ScopedConnection connection_;
};

// Counts the raises of an event.
class CallCounter {
public:
    template <class... Args>
    explicit CallCounter(Pelm::Event<Args...>& event)
        : connection_(event.Subscribe([this](Args...) { ++count; })) {}
    int count = 0;

private:
    Pelm::ScopedConnection connection_;
};
