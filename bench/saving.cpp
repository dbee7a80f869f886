// Saving and loading: a large record through the save pipeline's steps (record
// to JSON, cipher, two atomic writes without the disk flush, and back), and
// the game's own record through the base driver's storage and the model root.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "engine/app/Application.h"
#include "engine/data/Paths.h"
#include "engine/data/RecordReader.h"
#include "engine/scene/GameObject.h"
#include "framework/settings/GameSettings.h"
#include "framework/storage/AesEncryption.h"
#include "framework/storage/FileSaveLoad.h"
#include "framework/update/GlobalUpdate.h"
#include "game/model/saving/LocalFileStorage.h"
#include "game/model/state/GameInfo.h"

namespace BenchRecords {

// Shaped like the economy's slices: many small records with a timer and a list.
struct Timer {
    bool IsActive = false;
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0;
};
ISLE_RECORD(Timer, IsActive, StartDate, EndDate);

struct Entry {
    int Id = 0;
    double Count = 0;
    int Level = 0;
    bool IsOpen = false;
    Timer UpgradeTimer;
    std::vector<int> Levels;
};
ISLE_RECORD(Entry, Id, Count, Level, IsOpen, UpgradeTimer, Levels);

struct Large {
    std::vector<Entry> Entries;
};
ISLE_RECORD(Large, Entries);

}  // namespace BenchRecords

namespace {

class Setup {
public:
    Setup() {
        Engine::Paths::SetAssetsRoot(ISLE_TEST_ASSETS);
        Engine::Paths::SetPersistentDataPath(directory_.Path());
        Pelm::Saving::FileSaveLoad::SetFlushToDisk(false);
        AesEncryption::Prepare();
    }

private:
    Bench::ScratchDirectory directory_{"isleworks-bench"};
};
const Setup setup;

BenchRecords::Large MakeLarge(std::size_t jsonBytes) {
    BenchRecords::Large large;
    for (int i = 0; Engine::ToJsonText(large).size() < jsonBytes; ++i) {
        for (int k = 0; k < 50; ++k, ++i) {
            BenchRecords::Entry e;
            e.Id = i;
            e.Count = i * 1234.5678;
            e.Level = i % 50;
            e.IsOpen = i % 2 == 0;
            e.UpgradeTimer = {true, 133'000'000'000'000'000 + i, 133'000'000'000'000'000 + 7 * i};
            e.Levels = {1, 2, 3, 4, 5};
            large.Entries.push_back(e);
        }
    }
    return large;
}

void SaveLargeRecord(benchmark::State& state) {
    const BenchRecords::Large large = MakeLarge(static_cast<std::size_t>(state.range(0)));
    const Pelm::Saving::FileSaveLoad files;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string json = Engine::ToJsonText(large);
        const std::string text = AesEncryption::Encrypt(json);
        files.Save(text, "bench.pelm");
        files.Save(text, "bench_backup.pelm");
        bytes = json.size();
    }
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveLargeRecord)->Arg(200 * 1024)->Unit(benchmark::kMillisecond);

void LoadLargeRecord(benchmark::State& state) {
    const BenchRecords::Large large = MakeLarge(static_cast<std::size_t>(state.range(0)));
    const Pelm::Saving::FileSaveLoad files;
    files.Save(AesEncryption::Encrypt(Engine::ToJsonText(large)), "bench.pelm");
    for (auto _ : state) {
        const auto text = files.Load("bench.pelm");
        const auto json = AesEncryption::Decrypt(*text);
        benchmark::DoNotOptimize(Engine::FromJsonText<BenchRecords::Large>(*json));
    }
}
BENCHMARK(LoadLargeRecord)->Arg(200 * 1024)->Unit(benchmark::kMillisecond);

// The steps one by one, to see where the time goes.
void LargeRecordSteps(benchmark::State& state) {
    const BenchRecords::Large large = MakeLarge(200 * 1024);
    const std::string json = Engine::ToJsonText(large);
    const std::string text = AesEncryption::Encrypt(json);
    const Pelm::Saving::FileSaveLoad files;
    for (auto _ : state) {
        switch (state.range(0)) {
            case 0:
                benchmark::DoNotOptimize(Engine::ToJsonText(large));
                break;
            case 1:
                benchmark::DoNotOptimize(AesEncryption::Encrypt(json));
                break;
            case 2:
                files.Save(text, "bench.pelm");
                break;
            case 3:
                benchmark::DoNotOptimize(files.Load("bench.pelm"));
                break;
            case 4:
                benchmark::DoNotOptimize(AesEncryption::Decrypt(text));
                break;
            case 5:
                benchmark::DoNotOptimize(Engine::FromJsonText<BenchRecords::Large>(json));
                break;
            // The same two steps through a JSON document, for comparison.
            case 6:
                benchmark::DoNotOptimize(Engine::detail::DumpCompact(Engine::ToJson(large)));
                break;
            case 7:
                benchmark::DoNotOptimize(
                    Engine::FromJson<BenchRecords::Large>(Engine::detail::ParseRecordText(json, "Large")));
                break;
        }
    }
    static const char* const names[] = {
        "to JSON", "encrypt",   "one atomic write",     "read",
        "decrypt", "from JSON", "to JSON via document", "from JSON via document"};
    state.SetLabel(names[state.range(0)]);
}
BENCHMARK(LargeRecordSteps)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// The game's record as it stands: gathered from the model root and written by
// the base driver's write rule (backup read, two writes); then its load choice.
void GameSaveThroughBaseDriver(benchmark::State& state) {
    Engine::Application::ResetForTests();
    Engine::GameObject* root = Engine::GameObject::Create("Game");
    root->AddComponent<Pelm::MonoCache::GlobalUpdate>();
    root->AddComponent<Pelm::Settings::GameSettings>();
    auto* gameInfo = root->AddComponent<Game::GameInfo>();
    Game::Data::GameInfoStateData start;
    start.SystemData.Guid = "bench";
    start.SystemData.TotalPlayTime = 100;
    gameInfo->InitData(start);
    const Game::Core::Saving::LocalFileStorage storage;
    for (auto _ : state) storage.Save(gameInfo->GetStateData());
    Engine::Application::ResetForTests();
    Game::GameInfo::ResetForTests();
    Pelm::Settings::GameSettings::ResetForTests();
    Pelm::MonoCache::GlobalUpdate::ResetForTests();
}
BENCHMARK(GameSaveThroughBaseDriver)->Unit(benchmark::kMicrosecond);

void GameLoadThroughBaseDriver(benchmark::State& state) {
    const Game::Core::Saving::LocalFileStorage storage;
    Game::Data::GameInfoStateData data;
    data.SystemData.Guid = "bench";
    data.SystemData.TotalPlayTime = 100;
    storage.Save(data);
    for (auto _ : state) benchmark::DoNotOptimize(storage.Load());
    Pelm::Saving::FileSaveLoad::WaitForIdle();
}
BENCHMARK(GameLoadThroughBaseDriver)->Unit(benchmark::kMicrosecond);

}  // namespace
