// Event raises and one dispatcher frame.
#include <benchmark/benchmark.h>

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
