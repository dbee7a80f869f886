// Event raises, connections made and dropped, and one dispatcher frame.
#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "framework/update/GlobalUpdate.h"
#include "framework/update/MonoCache.h"

namespace {

void EventRaise(benchmark::State& state) {
    Engine::EventSource<int> event;
    std::vector<Engine::Connection> connections;
    long sink = 0;
    for (int i = 0; i < state.range(0); ++i)
        connections.push_back(event.Subscribe([&sink](int v) { sink += v; }));
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sink);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EventRaise)->Arg(1)->Arg(10)->Arg(100);

// CPU nanoseconds of this thread per call of op (a shared machine's load does not count).
template <class Op>
double NanosecondsPerCall(Op&& op) {
    constexpr int calls = 1 << 21;
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
    };
    const double start = now();
    for (int i = 0; i < calls; ++i) op();
    return (now() - start) / calls;
}

// One raise with one handler, against a plain vector of functions called in a loop.
void EventRaiseAgainstVector(benchmark::State& state) {
    long sink = 0;
    Engine::EventSource<int> event;
    auto connection = event.Subscribe([&sink](int v) { sink += v; });
    std::vector<std::function<void(int)>> plain{[&sink](int v) { sink += v; }};
    const auto raise = [&] {
        event.Raise(1);
        benchmark::DoNotOptimize(sink);
    };
    const auto call = [&] {
        for (auto& f : plain) f(1);
        benchmark::DoNotOptimize(sink);
    };
    for (auto _ : state) raise();
    const double ours = NanosecondsPerCall(raise);
    const double peer = NanosecondsPerCall(call);
    state.counters["event_ns"] = ours;
    state.counters["vector_ns"] = peer;
    state.counters["ratio"] = ours / peer;
}
BENCHMARK(EventRaiseAgainstVector);

// One subscription made and dropped beside n others, against a push and a pop
// on a plain vector of functions (which cannot drop a handler from the middle).
void EventConnectDisconnect(benchmark::State& state) {
    const auto others = static_cast<int>(state.range(0));
    Engine::EventSource<int> event;
    std::vector<Engine::Connection> kept;
    std::vector<std::function<void(int)>> plain;
    for (int i = 0; i < others; ++i) {
        kept.push_back(event.Subscribe([](int) {}));
        plain.emplace_back([](int) {});
    }
    const auto ours = [&] { event.Subscribe([](int) {}).Disconnect(); };
    const auto peer = [&] {
        plain.emplace_back([](int) {});
        plain.pop_back();
        benchmark::DoNotOptimize(plain.data());
    };
    for (auto _ : state) ours();
    const double oursNs = NanosecondsPerCall(ours);
    const double peerNs = NanosecondsPerCall(peer);
    state.counters["event_ns"] = oursNs;
    state.counters["vector_ns"] = peerNs;
    state.counters["ratio"] = oursNs / peerNs;
}
BENCHMARK(EventConnectDisconnect)->Arg(0)->Arg(100)->Arg(1000);

// n subscriptions dropped in the order they were made (the order a list of
// model objects is torn down in).
void EventDropConnections(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Engine::EventSource<int> event;
        std::vector<Engine::Connection> connections;
        connections.reserve(n);
        for (std::size_t i = 0; i < n; ++i) connections.push_back(event.Subscribe([](int) {}));
        state.ResumeTiming();
        for (auto& c : connections) c.Disconnect();
        benchmark::DoNotOptimize(event.HandlerCount());
        state.PauseTiming();
        connections.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EventDropConnections)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

struct Counter : Pelm::MonoCache::MonoCache {
    long* total = nullptr;
    void Run() override { ++*total; }
    void FixedRun() override { ++*total; }
    void LateRun() override { ++*total; }
};

// One dispatcher frame with 1,000 registered components: its run, fixed-run
// and late-run lists, each component on all three.
void DispatcherFrame(benchmark::State& state) {
    Engine::Application::ResetForTests();
    auto* dispatcher =
        Engine::GameObject::Create("GlobalUpdate")->AddComponent<Pelm::MonoCache::GlobalUpdate>();
    long total = 0;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) Engine::GameObject::Create("c")->AddComponent<Counter>()->total = &total;
    for (auto _ : state) {
        dispatcher->FixedUpdate();
        dispatcher->Update();
        dispatcher->LateUpdate();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Application::ResetForTests();
    Pelm::MonoCache::GlobalUpdate::ResetForTests();
}
BENCHMARK(DispatcherFrame)->Arg(1000);

// A whole engine frame with the same 1,000 components: the engine skips them
// and only the dispatcher calls them.
void EngineFrame(benchmark::State& state) {
    Engine::Application::ResetForTests();
    Engine::GameObject::Create("GlobalUpdate")->AddComponent<Pelm::MonoCache::GlobalUpdate>();
    long total = 0;
    for (int i = 0; i < 1000; ++i) Engine::GameObject::Create("c")->AddComponent<Counter>()->total = &total;
    for (auto _ : state) {
        Engine::Application::Frame(1.0 / 60.0);
        benchmark::DoNotOptimize(total);
    }
    Engine::Application::ResetForTests();
    Pelm::MonoCache::GlobalUpdate::ResetForTests();
}
BENCHMARK(EngineFrame);

}  // namespace
