// The analytics send and the event log: a Track as a tracker calls it inside
// a model event (the name built, stamped and queued), and the end-of-frame
// write of a frame's queue of 100 events to the data directory's log,
// rotations included as they come.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchSupport.h"
#include "engine/data/Paths.h"
#include "engine/platform/AnalyticsLog.h"
#include "framework/services/analytics/AnalyticsService.h"

namespace {

constexpr int kEventsPerFrame = 100;

void TrackOnTheFrame(benchmark::State& state) {
    const Bench::ScratchDirectory directory("isleworks-analytics");
    Engine::Paths::SetPersistentDataPath(directory.Path());
    int talent = 0;
    for (auto _ : state) {
        for (int i = 0; i < kEventsPerFrame; ++i)
            Pelm::Analytics::AnalyticsService::Track("talent_upgrade_" + std::to_string(++talent % 40));
        // The queue is the frame's: its write is measured below.
        state.PauseTiming();
        Engine::AnalyticsLog::ResetForTests();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEventsPerFrame);
    // Seconds per event.
    state.counters["per_event"] = benchmark::Counter(static_cast<double>(state.iterations() * kEventsPerFrame),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TrackOnTheFrame);

void WriteOfAFramesQueue(benchmark::State& state) {
    const Bench::ScratchDirectory directory("isleworks-analytics");
    Engine::Paths::SetPersistentDataPath(directory.Path());
    int talent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kEventsPerFrame; ++i)
            Pelm::Analytics::AnalyticsService::Track("talent_upgrade_" + std::to_string(++talent % 40));
        state.ResumeTiming();
        Engine::AnalyticsLog::Write();
    }
    state.SetItemsProcessed(state.iterations() * kEventsPerFrame);
}
BENCHMARK(WriteOfAFramesQueue);

}  // namespace
