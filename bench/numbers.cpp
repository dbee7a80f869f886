// Number text against std::to_chars into a string: the short form of whole
// numbers, and the invariant general format of doubles.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench/support/PeerComparison.h"
#include "framework/common/InvariantNumber.h"
#include "framework/values/ScientificNotationExtension.h"

namespace {

constexpr std::size_t kBatch = 1024;

// Whole numbers whose magnitudes spread evenly between 10^from and 10^to.
std::vector<std::int64_t> Integers(double from, double to) {
    // The fixed seed gives both sides, and repeated runs, the same inputs.
    std::mt19937 generator(42);
    std::uniform_real_distribution<double> exponent(from, to);
    std::vector<std::int64_t> values(kBatch);
    // The cast drops the fraction: an exponent of 2.5 gives 316.2 and stores 316. With from at 0
    // the smallest value is 1. Keep to below about 18.9, as a larger power overflows int64.
    for (auto& v : values) v = static_cast<std::int64_t>(std::pow(10.0, exponent(generator)));
    return values;
}

std::vector<double> Doubles() {
    std::mt19937 generator(42);
    std::uniform_real_distribution<double> exponent(-3, 12);
    std::vector<double> values(kBatch);
    // Spans roughly 0.00123 to 1.23e12, with no zero, negative or non-finite value.
    for (auto& v : values) v = std::pow(10.0, exponent(generator)) * 1.2345;
    return values;
}

// The values are made before the comparison, so neither lambda generates them. Both build one
// std::string per value.
void IntegerText(benchmark::State& state, double from, double to) {
    const std::vector<std::int64_t> values = Integers(from, to);
    Bench::CompareWithPeer(
        state,
        [&] {
            for (std::int64_t v : values) {
                std::string text = Game::ScientificNotationExtension::ToScnString(v);
                benchmark::DoNotOptimize(text);
            }
        },
        [&] {
            for (std::int64_t v : values) {
                char buffer[24];
                // to_chars writes no terminator, so the returned end pointer bounds the string. An
                // int64 needs at most 20 characters with its sign.
                std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
                benchmark::DoNotOptimize(text);
            }
        },
        kBatch);
}
BENCHMARK_CAPTURE(IntegerText, below_thousand, 0.0, 3.0);
BENCHMARK_CAPTURE(IntegerText, thousand_to_1e15, 3.0, 15.0);

void GeneralText(benchmark::State& state) {
    const std::vector<double> values = Doubles();
    Bench::CompareWithPeer(
        state,
        [&] {
            for (double v : values) {
                std::string text = Pelm::InvariantNumber::General(v);
                benchmark::DoNotOptimize(text);
            }
        },
        [&] {
            for (double v : values) {
                char buffer[32];
                // Without a format, to_chars writes the shortest text that reads back to the same
                // double, at most 24 characters.
                std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
                benchmark::DoNotOptimize(text);
            }
        },
        kBatch);
}
BENCHMARK(GeneralText);

}  // namespace
