// The prestige switch on a late-game save: from the loading window's start
// (the choice made) through the transition scene, the tear-down of the game
// scene, the model's prestige and the game scene's new start to the loading
// window's end. The figure that matters is the longest frame on the way (the
// tear-down and the start are spread over frames to keep it under 100 ms);
// the frames run back to back, so the time is the switch's own work. Each
// run boots the save afresh (outside the timing), so every switch starts from
// the same late game, for the full reset and for keeping the island.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/support/FrameLoop.h"
#include "bench/support/GameRun.h"
#include "bench/support/LateGameSave.h"
#include "engine/app/Application.h"
#include "engine/data/FileIO.h"
#include "engine/data/Record.h"
#include "engine/data/RecordWriter.h"
#include "engine/scene/World.h"
#include "framework/init/Initializer.h"
#include "framework/storage/AesEncryption.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/windows/prestige/LoadingWindow.h"

namespace {

const Bench::GameEnvironment setup("isleworks-prestige");

constexpr double kFrame = 1.0 / 60.0;

Game::UI::LoadingWindow* SceneLoadingWindow() {
    Game::UI::LoadingWindow* found = nullptr;
    Engine::World::ForEachObject([&](Engine::GameObject* object) {
        if (object->IsDestroyPending()) return true;
        found = object->GetComponent<Game::UI::LoadingWindow>();
        return found == nullptr;
    });
    return found;
}

void PrestigeSwitch(benchmark::State& state) {
    const int prestigeState = static_cast<int>(state.range(0));
    double longest = 0;
    double frames = 0;
    double regionsOpen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Bench::ResetRun();
        Bench::WriteLateGameSave(setup.Directory());
        Bench::BootToLive();
        Game::GameInfo* gameInfo = Game::GameInfo::Instance();
        Game::Prestige& prestige = gameInfo->Island()->Prestige();
        prestige.AddAccumulatedPrestige(1);  // a level to take
        regionsOpen = 0;
        for (auto& region : gameInfo->Island()->Regions())
            if (region.IsOpen()) ++regionsOpen;
        Game::UI::LoadingWindow* window = SceneLoadingWindow();
        if (!window) {
            state.SkipWithError("the game scene has no loading window");
            break;
        }
        const Engine::Ref<Engine::GameObject> carrier(window->transform()->parent()->gameObject());
        bool live = false;
        const Pelm::ScopedConnection report =
            Pelm::Initialization::Initializer::Initialized().Subscribe([&live] { live = true; });
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        window->Open();
        window->SwitchScenes(prestigeState);
        const long count = Bench::FramesUntil(kFrame, [&] { return !carrier && live; }, longest);
        const std::chrono::duration<double> total = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(total.count());
        frames = static_cast<double>(count);
        if (carrier || !live || prestige.CurrentPrestige().Level().Value() != prestige.AccumulatedPrestige().Level().Value()) {
            state.SkipWithError("the switch did not finish");
            break;
        }
    }
    Bench::ResetRun();
    setup.RemoveSaves();
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames;
    state.counters["regions_open_before"] = regionsOpen;
    state.SetLabel(prestigeState == Game::GameInfo::KeepPrestigeState ? "no reset" : "full reset");
}
BENCHMARK(PrestigeSwitch)->Arg(1)->Arg(3)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
