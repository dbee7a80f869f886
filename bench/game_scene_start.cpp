// The game scene built and started again on a late-game save, as every prestige does it: from the
// load of the scene (the model stays) through its build, with the tutorial's canvas and script, and
// the start spread over frames to the initializer's end. The figures that matter are the longest
// frame on the way (target under 100 ms) and the whole; the frames run back to back, so the time is
// the scene's own work. Each run boots the save afresh, outside the timing.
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
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "framework/init/Initializer.h"
#include "framework/storage/AesEncryption.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/tutorial/BigDialog.h"

namespace {

const Bench::GameEnvironment setup("isleworks-scene-start");

constexpr double kFrame = 1.0 / 60.0;

void GameSceneStart(benchmark::State& state) {
    double longest = 0;
    double frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Bench::ResetRun();
        Bench::WriteLateGameSave(setup.Directory());
        Bench::BootToLive();
        bool live = false;
        const Pelm::ScopedConnection report =
            Pelm::Initialization::Initializer::Initialized().Subscribe([&live] { live = true; });
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        Engine::SceneManager::LoadScene(Game::Scenes::GameScene);
        const long count = Bench::FramesUntil(kFrame, [&live] { return live; }, longest);
        const std::chrono::duration<double> total = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(total.count());
        frames = static_cast<double>(count);
        if (!live || Engine::FindObjectOfType<Game::Tutorial::BigDialog>() == nullptr) {
            state.SkipWithError("the game scene did not start");
            break;
        }
    }
    Bench::ResetRun();
    setup.RemoveSaves();
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames;
}
BENCHMARK(GameSceneStart)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
