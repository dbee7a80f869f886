// The number text that displays write every frame, and a large folding group
// recomputing on a member change.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/boosters/Booster.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/values/ScientificNotationExtension.h"

namespace {

// Values whose magnitudes are spread evenly between 10^from and 10^to.
std::vector<double> SpreadOfMagnitudes(double from, double to) {
    // The fixed seed gives the same 4096 values on each run with the same standard library, so
    // timings of different builds compare like with like.
    std::mt19937 generator(42);
    std::uniform_real_distribution<double> exponent(from, to);
    std::vector<double> values(4096);
    // The exponent is drawn, not the value: a uniform draw up to 1e300 would put nearly all values
    // in the top one or two magnitudes.
    for (double& v : values) v = std::pow(10.0, exponent(generator));
    return values;
}

void ToScnString(benchmark::State& state, double from, double to) {
    const std::vector<double> values = SpreadOfMagnitudes(from, to);
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = Game::ScientificNotationExtension::ToScnString(values[i]);
        benchmark::DoNotOptimize(text);
        i = (i + 1) % values.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(ToScnString, all_magnitudes, 0.0, 300.0);
BENCHMARK_CAPTURE(ToScnString, below_thousand, 0.0, 3.0);
BENCHMARK_CAPTURE(ToScnString, thousand_to_1e15, 3.0, 15.0);
BENCHMARK_CAPTURE(ToScnString, from_1e15, 15.0, 300.0);

void FoldingGroupRecalculate(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    // Boosters are held by pointer so that their addresses stay put while the vector grows,
    // because the group is handed references to them.
    std::vector<std::unique_ptr<Game::Booster>> boosters;
    Game::FoldingBoosterGroup group;
    for (std::size_t i = 0; i < count; ++i) {
        boosters.push_back(std::make_unique<Game::Booster>(0.01 * static_cast<double>(i), i % 5 != 0));
        group.Add(*boosters.back());
    }
    double seen = 0;
    // Declared after `seen` and the group, so the subscription ends before either of them is
    // destroyed.
    Pelm::ScopedConnection display = group.ValueChanged().Subscribe([&seen](double v) { seen = v; });
    std::size_t i = 0;
    double step = 0;
    for (auto _ : state) {
        // One member changes; the group walks all members and raises.
        boosters[i]->SetValue(step);
        benchmark::DoNotOptimize(seen);
        i = (i + 1) % count;
        // The growing step gives a member a new value each time its turn returns: with 50 members,
        // member 0 is set to 0, then 0.05, then 0.1.
        step += 0.001;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FoldingGroupRecalculate)->Arg(1)->Arg(50);

}  // namespace
