// Our code and a peer doing the same job, timed in turns within one benchmark
// so that both see the same machine state. The counters give each one's time
// per call and the ratio ours / peer.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace Bench {

// Each call of ours and peer may do a batch of work; batch is its size, so
// that the times are per piece of work.
template <class Ours, class Peer>
void CompareWithPeer(benchmark::State& state, Ours&& ours, Peer&& peer, double batch = 1) {
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{};
    Clock::duration peerTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        ours();
        const auto t1 = Clock::now();
        peer();
        const auto t2 = Clock::now();
        oursTime += t1 - t0;
        peerTime += t2 - t1;
    }
    const double calls = static_cast<double>(state.iterations()) * batch;
    const double oursNs = std::chrono::duration<double, std::nano>(oursTime).count() / calls;
    const double peerNs = std::chrono::duration<double, std::nano>(peerTime).count() / calls;
    state.counters["ours_ns"] = oursNs;
    state.counters["peer_ns"] = peerNs;
    state.counters["ratio"] = peerNs > 0 ? oursNs / peerNs : 0;
}

}  // namespace Bench
