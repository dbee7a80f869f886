// Start-up: from an empty engine to the game scene live, through the preload
// scene, the phone's save driver and the model build, for a new game and for
// a late-game save. The boot's two pauses (0.1 s and 0.25 s of real
// time) are left out, and frames run back to back as on the headless driver,
// so the figure is the start-up's own work, not the frame pacing. The
// late-game run also reports the process's resident memory. The last one
// starts the game as a player does, a new process until "The game is live",
// beside a program that does nothing, linked the same way.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "bench/support/GameRun.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"
#include "engine/data/Record.h"
#include "engine/data/Resources.h"
#include "engine/services/AdMediation.h"
#include "engine/time/Clock.h"
#include "framework/common/Singleton.h"
#include "framework/init/Initializer.h"
#include "framework/settings/GameSettings.h"
#include "framework/storage/AesEncryption.h"
#include "framework/storage/FileSaveLoad.h"
#include "framework/update/GlobalUpdate.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/saving/SaveLoad.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/scenes/GameScenes.h"

namespace {

const Bench::GameEnvironment setup("isleworks-bench");

using Bench::BootToLive;
using Bench::ResetRun;

void RemoveSaves() { setup.RemoveSaves(); }

// A game far on: every region open with its factory high up, full stock,
// everything researched, many prestiges behind it.
Game::Data::GameInfoStateData LateGame() {
    Game::Data::GameInfoStateData data;
    data.SystemData.BundleVersionCode = 1;
    data.SystemData.Guid = "late-game";
    data.SystemData.DateSaved = Engine::Clock::Now().ToFileTime();
    data.SystemData.TotalPlayTime = 90 * 24 * 3600;
    data.Settings.IsInitialized = true;
    data.Settings.FPS = 60;
    data.Currency.Gold = Game::Data::ScientificNotationData(4.2e57);
    data.Currency.Gems = 12000;
    data.Island.Prestige = {25, 27, 123456789};
    const int products = static_cast<int>(Engine::Resources::AssetPathsIn("Data/Configs/Products").size());
    for (int id = 1; id <= products; ++id) {
        Game::Data::RegionData region;
        region.Id = id;
        region.IsOpen = true;
        region.Factory.Id = id;
        region.Factory.Production.ProductId = id;
        region.Factory.Production.Level = 400;
        region.Factory.Production.IsWorking = true;
        data.Island.Regions.Regions.push_back(region);
        data.Island.Warehouse.Products.push_back({id, 9'000'000'000, 1'000'000});
        Game::Data::ProductResearchData research;
        research.ProductId = id;
        research.ProductIsOpen = true;
        research.Prestige.Level = 20;
        research.ResearchProcess.IsResearched = true;
        data.Island.Research.Research.push_back(research);
    }
    return data;
}

void WriteLateGame() {
    const std::string text = AesEncryption::Encrypt(Engine::ToJsonText(LateGame()));
    for (const char* name : {"SavedGame.pelm", "SavedGame_backup.pelm"})
        Engine::FileIO::WriteAllTextAtomic(setup.Directory() + "/" + name, text);
}

void StartUp(benchmark::State& state) {
    const bool lateGame = state.range(0) != 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetRun();
        if (lateGame)
            WriteLateGame();
        else
            RemoveSaves();
        state.ResumeTiming();
        frames = BootToLive();
    }
    ResetRun();
    RemoveSaves();
    state.counters["frames"] = static_cast<double>(frames);
    state.SetLabel(lateGame ? "late-game save" : "new game");
}
BENCHMARK(StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// kB figures of /proc/self/status, in MB.
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024.0;
    return 0;
}

// A late-game run: boot, then ten minutes of play with autosave, then quit.
void LateGameRunMemory(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetRun();
        WriteLateGame();
        state.ResumeTiming();
        BootToLive();
        for (int i = 0; i < 10 * 60 * 60; ++i) Engine::Application::Frame(1.0 / 60.0);
        Engine::Application::NotifyQuit();
    }
    state.counters["VmHWM_MB"] = StatusMegabytes("VmHWM");
    state.counters["VmRSS_MB"] = StatusMegabytes("VmRSS");
    ResetRun();
    RemoveSaves();
}
BENCHMARK(LateGameRunMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

extern "C" char** environ;

// Starts a program with its output into a pipe; the pipe's reading end.
pid_t Spawn(const std::vector<std::string>& arguments, int& output) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    output = pipeEnds[0];
    return pid;
}

// Reads the output until the text appears (true) or the program closes it.
bool ReadUntil(int output, std::string_view text) {
    std::string seen;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(output, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find(text) != std::string::npos) return true;
    }
}

void Finish(pid_t pid, int output) {
    char buffer[4096];
    while (::read(output, buffer, sizeof buffer) > 0) {
    }
    ::close(output);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

void NewGameProcessAgainstTrivialProgram(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Bench::ScratchDirectory data("isleworks-start");
    Clock::duration game{};
    Clock::duration trivial{};
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
            std::filesystem::remove_all(entry.path());
        state.ResumeTiming();
        int output = 0;
        const auto t0 = Clock::now();
        const pid_t pid = Spawn({ISLE_GAME_PATH, "--headless", "--seconds", "1", "--data-dir", data.Path()}, output);
        if (!ReadUntil(output, "The game is live")) std::abort();
        const auto t1 = Clock::now();
        state.PauseTiming();
        Finish(pid, output);
        state.ResumeTiming();
        const auto t2 = Clock::now();
        const pid_t floor = Spawn({ISLE_TRIVIAL_PATH}, output);
        Finish(floor, output);
        const auto t3 = Clock::now();
        game += t1 - t0;
        trivial += t3 - t2;
    }
    const double n = static_cast<double>(state.iterations());
    const double gameMs = std::chrono::duration<double, std::milli>(game).count() / n;
    const double trivialMs = std::chrono::duration<double, std::milli>(trivial).count() / n;
    state.counters["game_ms"] = gameMs;
    state.counters["trivial_ms"] = trivialMs;
    state.counters["ratio"] = gameMs / trivialMs;
}
BENCHMARK(NewGameProcessAgainstTrivialProgram)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
