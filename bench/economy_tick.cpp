// One production tick of the whole shipped island: every product open at
// level 50 and working, with an active manager and a selling merchant. The
// stocks are brought back to half their capacity now and then (outside the
// timing), so that no factory settles into waiting for space or ingredients.
// The same over 1 to 10,000 factories: as many such islands as it takes, each
// with its own warehouse and gold, the last one with part of the products.
// Beside it, the tick source alone: as many bare countdowns, each started
// again when it runs out, with the catalogue's production times, so that what
// the tick itself costs stands apart from what a finished round costs.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "config/factories/FactoryConfig.h"
#include "config/factories/FactoryManagerOfferConfig.h"
#include "engine/app/Application.h"
#include "engine/data/Paths.h"
#include "engine/scene/GameObject.h"
#include "framework/time/ProgressTimer.h"
#include "framework/time/TimerTicker.h"
#include "framework/values/currencies/DoubleCurrency.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/products/ProductCollection.h"
#include "game/model/economy/upgrades/WarehouseUpgrade.h"
#include "game/model/economy/warehouses/Warehouse.h"

namespace {

using namespace Game;

constexpr int kLevel = 50;
// 20 ticks make one second of game time.
constexpr float kTick = 0.05f;
constexpr std::int64_t kRestockEvery = 2000;  // ticks: 100 s of game time

// The member order matters: factories are built on the warehouse and the gold, and the warehouse
// on the products. Members are destroyed in reverse, so the factories go first and the things they
// were given go after them.
struct Island {
    DoubleCurrency gold{0};
    std::unique_ptr<ProductCollection> products;
    std::unique_ptr<Warehouse> warehouse;
    std::map<int, std::unique_ptr<Factory>> factories;
};

// The first `factories` products of the catalogue (all of them unless given).
std::unique_ptr<Island> BuildIsland(std::size_t factories = static_cast<std::size_t>(-1)) {
    // On the heap, so the gold handed to the factories by reference keeps its address when the
    // caller's vector of islands grows.
    auto island = std::make_unique<Island>();
    island->products = std::make_unique<ProductCollection>();
    Data::WarehouseData warehouse;
    warehouse.Upgrade.Level = 100;  // past the ladder: every capacity multiplier counts
    island->warehouse = std::make_unique<Warehouse>(warehouse, *island->products);
    // Loaded anew for each island, which costs the measurement nothing because islands are built
    // before the timed loop.
    const auto factoryConfig = Core::Factories::Data::FactoryConfig::Load();
    const auto managerOffers = Core::Factories::Data::FactoryManagerOfferConfig::LoadAll();
    for (Product& product : *island->products) {
        // Checked before the product is touched, so products past the limit stay in the collection
        // unopened. The default limit is the largest size_t, which the count never reaches, so the
        // whole catalogue is used.
        if (island->factories.size() == factories) break;
        const int id = product.Config().Id;
        product.SetResearched();
        product.Open();
        Data::FactoryData data;
        data.Id = id;
        // These braces fill fields by position: reordering the fields of the data structs would
        // change what the numbers mean, possibly without a compile error.
        data.Production = {id, kLevel, true, {kLevel, {}, 0}, 0};
        // Each factory gets the first manager offer, its id written both as the active manager and
        // as the one offer in the list. front() needs at least one offer to be loaded.
        data.Managers.ActiveManager.Id = managerOffers.front()->Id;
        data.Managers.ManagerOffers = {{managerOffers.front()->Id, true, {managerOffers.front()->Id, 5, {}}}};
        const int merchant = factoryConfig->Merchants.front().Id;
        data.Merchants.ActiveMerchant.Id = merchant;
        data.Merchants.MerchantOffers = {{merchant, true, {0, 10, 1000, {}}}};
        // All factories of an island share one warehouse and one gold balance, so they draw on and
        // fill the same stocks.
        auto factory =
            std::make_unique<Factory>(data, factoryConfig, *island->warehouse, island->gold, managerOffers);
        factory->Merchants().ActiveMerchant().SetIsActive(true);
        factory->Merchants().ActiveMerchant().TryStartTimer();
        island->factories.emplace(id, std::move(factory));
    }
    return island;
}

// The benchmark library may call this several times with growing iteration counts, so each call
// builds its own world and takes it down at the end.
void ProductionTick(benchmark::State& state) {
    Engine::Application::ResetForTests();
    Engine::Paths::SetAssetsRoot(ISLE_TEST_ASSETS);
    PelmLibrary::Tools::TimerTicker::ResetForTests();
    auto* ticker = Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
    auto island = BuildIsland();
    Bench::RestockToHalf(*island->warehouse);

    std::int64_t ticks = 0;
    std::int64_t producedUnits = 0;
    std::vector<Pelm::ScopedConnection> counting;
    // The scoped connections keep these counters subscribed for the whole timed loop, so their
    // small cost is part of the measured tick.
    for (auto& [id, factory] : island->factories)
        counting.emplace_back(factory->Production().ProductionCycle().Produced().Subscribe(
            [&producedUnits](std::int64_t units) { producedUnits += units; }));
    for (auto _ : state) {
        // The ticker is called directly and no engine frame runs, so the time is that of the tick
        // and what it sets off.
        ticker->OnTimeTick(kTick);
        if (++ticks % kRestockEvery == 0) {
            // Pausing the timer has a cost of its own, which is spread thin by doing it once in
            // 2,000 ticks.
            state.PauseTiming();
            Bench::RestockToHalf(*island->warehouse);
            state.ResumeTiming();
        }
    }
    // Shows whether the load held: a count below "factories" means that some stood idle at the
    // end, and the time per factory then includes idle ones.
    int working = 0;
    for (auto& [id, factory] : island->factories)
        if (factory->Production().ProductionCycle().Timer().IsActive()) ++working;

    const auto factories = static_cast<double>(island->factories.size());
    state.counters["factories"] = factories;
    state.counters["working_at_end"] = working;
    // An inverted rate is seconds divided by the count: 1,000 ticks of 14 factories in 14 ms give
    // 0.014 / 14,000, or 1 microsecond per factory and tick.
    state.counters["per_factory_tick"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * factories,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Measured in game time, not wall time, so the machine's speed does not enter: 500 units in
    // 2,000 ticks are 500 / 100 s = 5 per second.
    state.counters["units_per_game_second"] =
        static_cast<double>(producedUnits) / (static_cast<double>(ticks) * kTick);
    state.counters["gold"] = island->gold.Value();
    // The subscriptions go before the factories they listen to, and the island before the engine
    // and the ticker are reset.
    counting.clear();
    island.reset();
    Engine::Application::ResetForTests();
    PelmLibrary::Tools::TimerTicker::ResetForTests();
}
BENCHMARK(ProductionTick);

void ProductionTickAt(benchmark::State& state) {
    Engine::Application::ResetForTests();
    Engine::Paths::SetAssetsRoot(ISLE_TEST_ASSETS);
    PelmLibrary::Tools::TimerTicker::ResetForTests();
    auto* ticker = Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
    const auto wanted = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<Island>> islands;
    std::size_t factories = 0;
    // Each round asks for what is still missing and gets at most one catalogue's worth. With 14
    // products, 100 factories take seven full islands (98) and an eighth with 2. The loop ends
    // because each island adds at least one factory.
    while (factories < wanted) {
        islands.push_back(BuildIsland(wanted - factories));
        factories += islands.back()->factories.size();
        Bench::RestockToHalf(*islands.back()->warehouse);
    }
    std::int64_t ticks = 0;
    for (auto _ : state) {
        ticker->OnTimeTick(kTick);
        if (++ticks % kRestockEvery == 0) {
            state.PauseTiming();
            // Each island has its own warehouse, so all of them are restocked, still outside the
            // timing.
            for (auto& island : islands) Bench::RestockToHalf(*island->warehouse);
            state.ResumeTiming();
        }
    }
    int working = 0;
    for (auto& island : islands)
        for (auto& [id, factory] : island->factories)
            if (factory->Production().ProductionCycle().Timer().IsActive()) ++working;
    state.counters["factories"] = static_cast<double>(factories);
    state.counters["working_at_end"] = working;
    state.counters["per_factory_tick"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(factories),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    islands.clear();
    Engine::Application::ResetForTests();
    PelmLibrary::Tools::TimerTicker::ResetForTests();
}
BENCHMARK(ProductionTickAt)->Arg(1)->Arg(14)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void CountdownTickAt(benchmark::State& state) {
    Engine::Application::ResetForTests();
    PelmLibrary::Tools::TimerTicker::ResetForTests();
    auto* ticker = Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
    constexpr double kPeriods[] = {2, 4, 3, 6, 5, 8, 6, 10, 5, 9, 7, 12, 15, 20};
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<Pelm::Time::Timer::ProgressTimer>> timers;
    std::vector<Pelm::ScopedConnection> rounds;
    std::int64_t runOuts = 0;
    // The starting offsets step through 1/97 to 97/97 of the period. 97 and the 14 periods share
    // no factor, so a pair of period and offset comes back only after 14 * 97 = 1,358 timers,
    // which keeps the run-outs from bunching on the same ticks.
    for (std::size_t i = 0; i < count; ++i) {
        timers.push_back(std::make_unique<Pelm::Time::Timer::ProgressTimer>());
        // The raw pointer stays good for the handler below: when the vector grows it moves the
        // owning pointers, not the timers.
        auto* timer = timers.back().get();
        const double period = kPeriods[i % std::size(kPeriods)];
        rounds.emplace_back(timer->Completed().Subscribe([timer, period, &runOuts] {
            ++runOuts;
            // Started again from inside its own completion event, so the number of running
            // countdowns stays the same from tick to tick.
            timer->Start(period, 0);
        }));
        // Spread over the period, as factories opened one after another are.
        timer->Start(period, period * static_cast<double>(i % 97 + 1) / 97);
    }
    std::int64_t ticks = 0;
    for (auto _ : state) {
        ticker->OnTimeTick(kTick);
        ++ticks;
    }
    state.counters["countdowns"] = static_cast<double>(count);
    // Tells how much restarting is mixed into the tick time: a 2 s countdown runs out about once
    // in 40 ticks and so adds about 0.025 here.
    state.counters["run_outs_per_tick"] = static_cast<double>(runOuts) / static_cast<double>(ticks);
    state.counters["per_countdown_tick"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The handlers hold raw timer pointers, so they are disconnected before the timers are
    // destroyed.
    rounds.clear();
    timers.clear();
    Engine::Application::ResetForTests();
    PelmLibrary::Tools::TimerTicker::ResetForTests();
}
BENCHMARK(CountdownTickAt)->Arg(1)->Arg(14)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
