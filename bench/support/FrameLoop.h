// The timing loop of the benchmarks that play the whole game: one application
// frame per iteration, with the warehouse brought back to half its capacity now
// and then outside the timing, so that no factory settles into waiting for
// space or ingredients.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "bench/support/BenchSupport.h"
#include "engine/app/Application.h"
#include "game/model/economy/warehouses/Warehouse.h"

namespace Bench {

inline void TimeFrames(benchmark::State& state, Game::Warehouse& warehouse, double frameSeconds,
                       std::int64_t restockEvery) {
    std::int64_t frames = 0;
    for (auto _ : state) {
        Engine::Application::Frame(frameSeconds, frameSeconds);
        if (++frames % restockEvery == 0) {
            state.PauseTiming();
            RestockToHalf(warehouse);
            state.ResumeTiming();
        }
    }
}

// Plays frames back to back until `done` holds (at most 100,000), keeping the longest frame in
// milliseconds; gives the number of frames played.
template <class Done>
long FramesUntil(double frameSeconds, Done&& done, double& longestMs) {
    long count = 0;
    while (!done() && count < 100'000) {
        const auto before = std::chrono::steady_clock::now();
        Engine::Application::Frame(frameSeconds, frameSeconds);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        longestMs = std::max(longestMs, took.count());
        ++count;
    }
    return count;
}

}  // namespace Bench
