// Saving and loading: a large record through the save pipeline's steps (record
// to JSON, cipher, two atomic writes without the disk flush, and back), and
// the game's own record through the base driver's storage and the model root.
// Then the read and the cipher beside their peers: simdjson's own typed read
// of the same text, and raw AES-128-CBC of the same bytes.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <simdjson.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "bench/support/GameRun.h"
#include "bench/support/PeerComparison.h"
#include "engine/app/Application.h"
#include "engine/data/Paths.h"
#include "engine/data/RecordReader.h"
#include "engine/scene/GameObject.h"
#include "framework/settings/GameSettings.h"
#include "framework/storage/AesEncryption.h"
#include "framework/storage/FileSaveLoad.h"
#include "framework/time/TimerTicker.h"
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
// ReadWithSimdjson asks for these names as JSON keys, in this order. A field renamed or added here
// has to change there too, or the two reads no longer do the same work.
ISLE_RECORD(Entry, Id, Count, Level, IsOpen, UpgradeTimer, Levels);

struct Large {
    std::vector<Entry> Entries;
};
ISLE_RECORD(Large, Entries);

}  // namespace BenchRecords

namespace {

// Built before main, so the scratch directory, the asset root and the storage settings are in
// place before the first benchmark runs. Its destructor removes the directory, with the files in
// it, at exit. Passing false installs no log filter, so ordinary log lines are not held back.
const Bench::GameEnvironment setup("isleworks-bench", false);

// Grows the record until its JSON text reaches jsonBytes, so the result is at or just over the
// size asked for, by less than one batch of 50 entries. The content depends on nothing but the
// size, so benchmarks that pass the same size work on equal records.
BenchRecords::Large MakeLarge(std::size_t jsonBytes) {
    BenchRecords::Large large;
    // The condition writes the whole record out again, so it is checked once per batch and not per
    // entry. Both loops advance i: the first batch gets Ids 0 to 49 and the second 51 to 100,
    // unique but with a gap.
    for (int i = 0; Engine::ToJsonText(large).size() < jsonBytes; ++i) {
        for (int k = 0; k < 50; ++k, ++i) {
            BenchRecords::Entry e;
            e.Id = i;
            e.Count = i * 1234.5678;
            e.Level = i % 50;
            e.IsOpen = i % 2 == 0;
            // These values are above 2^53, so a double could not hold each of them exactly; they
            // have to pass through JSON as 64-bit integers. For i = 10 the two dates end in 010
            // and 070.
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
        // All steps are inside the timing, and the text is enciphered once and written twice. Only
        // the building of the record stays outside.
        const std::string json = Engine::ToJsonText(large);
        const std::string text = AesEncryption::Encrypt(json);
        files.Save(text, "bench.pelm");
        files.Save(text, "bench_backup.pelm");
        bytes = json.size();
    }
    // The size really written, which is at least the argument of the run, since MakeLarge stops at
    // the first batch that reaches it.
    state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveLargeRecord)->Arg(200 * 1024)->Unit(benchmark::kMillisecond);

void LoadLargeRecord(benchmark::State& state) {
    const BenchRecords::Large large = MakeLarge(static_cast<std::size_t>(state.range(0)));
    const Pelm::Saving::FileSaveLoad files;
    // Written once before the timing. The loop dereferences the results of Load and Decrypt
    // directly, so this file has to be there and readable before it starts.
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
    // The input of each step is made once here, so a case times its own step and not the ones that
    // lead up to it.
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
                // This case writes nothing itself: it reads the file that step 2 and the
                // benchmarks above leave behind, so it has to run after them.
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
    // Indexed by the same number as the switch, so the labels must keep the order of the cases. A
    // new step needs a case, a label and a higher end of the range below.
    static const char* const names[] = {
        "to JSON", "encrypt",   "one atomic write",     "read",
        "decrypt", "from JSON", "to JSON via document", "from JSON via document"};
    state.SetLabel(names[state.range(0)]);
}
// DenseRange includes both ends, which gives eight runs, one for each label.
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
    // GetStateData is called inside the loop on purpose of the figure: gathering the record from
    // the model is timed together with the write.
    for (auto _ : state) storage.Save(gameInfo->GetStateData());
    // These objects and statics outlive the function, so they are cleared here for the next
    // benchmark to start from an empty engine.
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
    // Gives the loop a save to find. No model root is needed, because Load is timed only up to the
    // record and nothing is built from it.
    storage.Save(data);
    for (auto _ : state) benchmark::DoNotOptimize(storage.Load());
    // Stands after the loop, so the wait is not part of the figure.
    Pelm::Saving::FileSaveLoad::WaitForIdle();
}
BENCHMARK(GameLoadThroughBaseDriver)->Unit(benchmark::kMicrosecond);


// The game's record with 100 artifacts spread over the six groups (every one
// with two bonuses, one equipped per group), gathered and written by the base driver.
void GameSaveWith100Artifacts(benchmark::State& state) {
    Engine::Application::ResetForTests();
    PelmLibrary::Tools::TimerTicker::ResetForTests();
    Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
    Engine::GameObject* root = Engine::GameObject::Create("Game");
    root->AddComponent<Pelm::MonoCache::GlobalUpdate>();
    root->AddComponent<Pelm::Settings::GameSettings>();
    auto* gameInfo = root->AddComponent<Game::GameInfo>();
    Game::Data::GameInfoStateData start;
    start.SystemData.Guid = "bench";
    start.SystemData.TotalPlayTime = 100;
    // Groups 1 to 4 get 17 artifacts and groups 5 and 6 get 16: 4 * 17 + 2 * 16 = 100.
    for (int group = 1; group <= 6; ++group) {
        Game::Data::ArtifactStateGroupData data{group, group, 0, 20, {}};
        for (int i = 0; i < (group <= 4 ? 17 : 16); ++i) {
            // A group has fewer than 100 artifacts, so the ids of two groups cannot meet: group 1
            // has 100 to 116, group 6 has 600 to 615.
            const int id = group * 100 + i;
            // The last pair is the two bonuses. Their numbers lie 3 apart modulo 10, so they
            // always differ: i = 8 gives 9 and 2.
            data.Content.push_back({id, 1 + i % 3, group, 1 + i % 6, i % 2 == 0, {1000.0 + i}, {1 + i % 10, 1 + (i + 3) % 10}});
        }
        data.ActiveArtifactId = data.Content.front().Id;
        start.Island.Artifacts.Content.push_back(data);
    }
    gameInfo->InitData(start);
    // Without this check a record the model refused would still give a time, but for saving
    // something else.
    if (!gameInfo->IsLoaded()) {
        state.SkipWithError("the record did not build");
        return;
    }
    const Game::Core::Saving::LocalFileStorage storage;
    // Counted from what the model gives back, not from the input, so the counter shows how many
    // artifacts are really in the record being saved.
    std::size_t artifacts = 0;
    for (const auto& group : gameInfo->GetStateData().Island.Artifacts.Content) artifacts += group.Content.size();
    for (auto _ : state) storage.Save(gameInfo->GetStateData());
    state.counters["artifacts"] = static_cast<double>(artifacts);
    Engine::Application::ResetForTests();
    Game::GameInfo::ResetForTests();
    Pelm::Settings::GameSettings::ResetForTests();
    Pelm::MonoCache::GlobalUpdate::ResetForTests();
    PelmLibrary::Tools::TimerTicker::ResetForTests();
}
BENCHMARK(GameSaveWith100Artifacts)->Unit(benchmark::kMicrosecond);
// simdjson's own typed read, written for this record by hand, as its users do.
BenchRecords::Large ReadWithSimdjson(simdjson::ondemand::parser& parser, const simdjson::padded_string& text) {
    BenchRecords::Large large;
    // The document reads from both the parser and the text, so both must outlive it. The result
    // holds only numbers and flags copied out, so it stays valid when the parser is used again.
    simdjson::ondemand::document document = parser.iterate(text);
    for (simdjson::ondemand::object entry : document["Entries"].get_array()) {
        // The reference stays good for the whole pass, as Entries does not grow again until the
        // next entry.
        BenchRecords::Entry& e = large.Entries.emplace_back();
        e.Id = static_cast<int>(entry["Id"].get_int64());
        e.Count = entry["Count"].get_double();
        e.Level = static_cast<int>(entry["Level"].get_int64());
        e.IsOpen = entry["IsOpen"].get_bool();
        // On-demand parsing moves one cursor forward through the text, so the timer is read to its
        // end before Levels is asked for.
        simdjson::ondemand::object timer = entry["UpgradeTimer"].get_object();
        e.UpgradeTimer.IsActive = timer["IsActive"].get_bool();
        e.UpgradeTimer.StartDate = timer["StartDate"].get_int64();
        e.UpgradeTimer.EndDate = timer["EndDate"].get_int64();
        for (std::int64_t level : entry["Levels"].get_array()) e.Levels.push_back(static_cast<int>(level));
    }
    return large;
}

void ReadAgainstSimdjson(benchmark::State& state) {
    const BenchRecords::Large large = MakeLarge(200 * 1024);
    // The text as a load has it: out of the decipher.
    const std::string json = *AesEncryption::Decrypt(AesEncryption::Encrypt(Engine::ToJsonText(large)));
    // simdjson may read past the end of the text, so it needs a copy with spare bytes behind it.
    // The copy is made once here and not charged to the peer.
    const simdjson::padded_string padded(json);
    // Shared by all reads, so its buffers are reused and not allocated again each time.
    simdjson::ondemand::parser parser;
    // Both readers must find the same number of entries, or the comparison would be of unequal
    // work.
    if (ReadWithSimdjson(parser, padded).Entries.size() != large.Entries.size()) std::abort();
    Bench::CompareWithPeer(
        state, [&] { benchmark::DoNotOptimize(Engine::FromJsonText<BenchRecords::Large>(json)); },
        [&] { benchmark::DoNotOptimize(ReadWithSimdjson(parser, padded)); });
    state.counters["json_bytes"] = static_cast<double>(json.size());
}
BENCHMARK(ReadAgainstSimdjson)->Unit(benchmark::kMicrosecond);

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// AES-128-CBC of whole blocks, nothing else; the key does not change the cost.
void RawAes(bool encrypt, unsigned char* out, const unsigned char* in, std::size_t size) {
    // Fetched once for the process: the lookup is slow beside the cipher and would otherwise count
    // in every call.
    static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    static const unsigned char key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    static const unsigned char iv[16] = {};
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
    int written = 0;
    // Padding is switched off after the init that sets the cipher. The size must then be a
    // multiple of 16, and the update gives out every block at once, so no final call is needed.
    // With padding on, deciphering would hold back the last block.
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_CipherUpdate(ctx.get(), out, &written, in, static_cast<int>(size)) != 1)
        std::abort();
}

void CipherAgainstRawAes(benchmark::State& state) {
    const bool encrypt = state.range(0) == 1;
    const std::string json = Engine::ToJsonText(MakeLarge(200 * 1024));
    const std::string text = AesEncryption::Encrypt(json);
    // The same bytes the cipher works on: the enciphered blocks, decoded once outside the timing.
    std::vector<unsigned char> blocks((json.size() + 15) / 16 * 16);
    // The blocks are the JSON size rounded up to 16: 100 bytes give (100 + 15) / 16 * 16 = 112.
    // The output has one block to spare.
    std::vector<unsigned char> out(blocks.size() + 16);
    if (encrypt) {
        // The vector starts zeroed, so the tail of the last block is zeros: 12 of them in the
        // example of 100 bytes.
        std::memcpy(blocks.data(), json.data(), json.size());
    } else {
        // Base64 turns 4 characters into 3 bytes; the extra 3 bytes are slack.
        std::vector<unsigned char> decoded(text.size() / 4 * 3 + 3);
        const int n = EVP_DecodeBlock(decoded.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                      static_cast<int>(text.size()));
        // EVP_DecodeBlock counts the padding characters as zero bytes, so the length may come out
        // too long: 112 bytes are 152 characters and decode to 114. Hence the test is for too few
        // bytes, and only the first blocks.size() are used.
        if (n < static_cast<int>(blocks.size())) std::abort();
        std::memcpy(blocks.data(), decoded.data(), blocks.size());
    }
    if (encrypt)
        Bench::CompareWithPeer(
            state, [&] { benchmark::DoNotOptimize(AesEncryption::Encrypt(json)); },
            [&] {
                RawAes(true, out.data(), blocks.data(), blocks.size());
                benchmark::DoNotOptimize(out.data());
            });
    else
        Bench::CompareWithPeer(
            state, [&] { benchmark::DoNotOptimize(AesEncryption::Decrypt(text)); },
            [&] {
                // With padding off the last block is not checked, so this succeeds whatever key
                // the blocks were made with.
                RawAes(false, out.data(), blocks.data(), blocks.size());
                benchmark::DoNotOptimize(out.data());
            });
    state.SetLabel(encrypt ? "encrypt" : "decrypt");
}
BENCHMARK(CipherAgainstRawAes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
