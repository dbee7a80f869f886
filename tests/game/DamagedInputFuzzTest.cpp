// Damaged texts fed to the save reader and the asset loaders under the
// sanitizers: each is read or refused with the reader's own error, and never
// crashes. A fixed seed corpus (played saves, the shipped assets) is mutated
// for a bounded time: ISLE_FUZZ_SECONDS (2 unless set) and ISLE_FUZZ_SEED (1)
// choose the pass; a seed replays the same texts in the same order.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "config/bonuscodes/BonusCodeConfig.h"
#include "config/bonuses/BonusesConfig.h"
#include "config/expeditions/ExpeditionConfig.h"
#include "config/expeditions/ExpeditionManagerOfferConfig.h"
#include "config/factories/FactoryConfig.h"
#include "config/factories/FactoryManagerOfferConfig.h"
#include "config/inspirations/FlagInspirationConfig.h"
#include "config/orders/OrderFactoryConfig.h"
#include "config/orders/OrderManagerOfferConfig.h"
#include "config/prestige/PrestigeConfig.h"
#include "config/products/ProductConfig.h"
#include "config/purchasing/PromoOfferConfig.h"
#include "config/purchasing/SingleOfferSetConfig.h"
#include "config/researches/ResearchConfig.h"
#include "config/royalcourt/RoyalCourtPositionConfig.h"
#include "config/warehouses/WarehouseConfig.h"
#include "engine/core/Debug.h"
#include "engine/data/RecordReader.h"
#include "framework/services/NotificationData.h"
#include "game/model/ModelFixture.h"
#include "game/model/saving/LocalFileStorage.h"
#include "support/ScratchAssets.h"

namespace {

namespace fs = std::filesystem;
using Game::Data::GameInfoStateData;

double FuzzSeconds() {
    const char* text = std::getenv("ISLE_FUZZ_SECONDS");
    return text ? std::atof(text) : 2.0;
}
// Parsed as decimal, and text without leading digits gives 0, which is still a usable seed. The
// seed fixes the order of the damage but not its amount: a faster machine gets further along the
// same sequence within the time budget.
std::uint64_t FuzzSeed() {
    const char* text = std::getenv("ISLE_FUZZ_SEED");
    return text ? std::strtoull(text, nullptr, 10) : 1;
}

// Byte-level damage with a taste for what JSON readers find hard.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // Uniform over 0 to n - 1. The zero case is caught first because n - 1 would wrap round to the
    // largest size_t. The 0 it returns is no valid index into something empty, so callers that
    // index must check for that themselves.
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    // Takes the text by value, so the corpus entry stays intact and damage never builds up from
    // one round to the next. One to four steps are applied, each to the result of the one before.
    // The list of others must not be empty, since a step may index into it.
    std::string Mutate(std::string text, const std::vector<std::string>& others) {
        const std::size_t steps = 1 + Below(4);
        for (std::size_t i = 0; i < steps; ++i) Step(text, others);
        return text;
    }

private:
    void Step(std::string& text, const std::vector<std::string>& others) {
        static const char* const kTokens[] = {
            "[", "]", "{", "}", ",", ":", "\"", "\\", "null", "true", "false", "-", "0", "-0", "1e999", "-1e999",
            "1e-999", "18446744073709551616", "-9223372036854775809", "9223372036854775807", "1.5", "\"x\"",
            "\\u0000", "\\ud800", "\\udc00x", "\xC3", "\xF0\x9F\x98", "\xFF", "{}", "[]", "{\"Id\":1}",
            "[[[[[[[[[[[[[[[[", "\"\":", "\t", "\xEF\xBB\xBF"};
        // The + 1 makes the end of the text a valid position and keeps an empty text legal, where
        // the result is 0. It is drawn before the switch even for the case that ignores it, so
        // moving this draw changes what a given seed replays.
        const std::size_t at = Below(text.size() + 1);
        switch (Below(8)) {
            case 0:  // flip a byte
                // Flips a single bit, 1 shifted by 0 to 7. An empty text has no byte to change and
                // is left as it is.
                if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // a random byte
                text.insert(at, 1, static_cast<char>(Below(256)));
                break;
            case 2:  // delete a piece
                // Removes up to 31 bytes. Erase stops at the end of the text, so a position near
                // or at the end is fine.
                text.erase(at, Below(32));
                break;
            case 3:  // repeat a piece
                // The piece, up to 63 bytes, is copied by substr before the insert, so the text
                // can be safely inserted into itself.
                text.insert(at, text.substr(Below(text.size() + 1), Below(64)));
                break;
            case 4:  // a token
            case 5:
                text.insert(at, kTokens[Below(std::size(kTokens))]);
                break;
            case 6:  // cut short
                text.resize(at);
                break;
            case 7: {  // a piece of another text of the corpus
                const std::string& other = others[Below(others.size())];
                text.insert(at, other.substr(Below(other.size() + 1), Below(256)));
                break;
            }
        }
    }

    std::mt19937_64 random_;
};

// The running time left for one part of the pass.
class Budget {
public:
    // The cast is needed because a duration in fractional seconds doesn't convert implicitly to
    // the clock's integer ticks. The budget starts running at construction and is only looked at
    // between rounds, so the last round may overrun it.
    explicit Budget(double seconds)
        : end_(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(seconds))) {}
    bool Left() const { return std::chrono::steady_clock::now() < end_; }

private:
    std::chrono::steady_clock::time_point end_;
};

std::string Preview(const std::string& text) {
    std::ostringstream out;
    out << text.size() << " bytes: ";
    for (char c : text.substr(0, 200)) {
        // Plain char may be signed, and a byte such as 0xC3 would then give a negative table
        // index. As unsigned it splits into 12 and 3 and prints as \xC3.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F)
            out << c;
        else
            out << "\\x" << "0123456789abcdef"[u >> 4] << "0123456789abcdef"[u & 15];
    }
    return out.str();
}

class DamagedInputFuzz : public IsleTest::ModelTest {};

TEST_F(DamagedInputFuzz, SaveTextsAreReadOrRefused) {
    GameInfoStateData rich = Played("a", 9, 12345.5, 3);
    rich.SystemData.DateSaved = 133'000'000'000'000'000;
    const std::vector<std::string> corpus = {Engine::ToJsonText(Played("a", 5)), Engine::ToJsonText(rich),
                                             Engine::ToJsonText(GameInfoStateData{})};
    Mutator mutator(FuzzSeed());
    const Budget budget(FuzzSeconds() * 0.5);
    std::int64_t texts = 0;
    std::int64_t refused = 0;
    std::int64_t files = 0;
    while (budget.Left()) {
        const std::string text = mutator.Mutate(corpus[mutator.Below(corpus.size())], corpus);
        ++texts;
        // A text that still parses counts as neither refused nor failed. Any other standard
        // exception fails the test and ends the loop, with the start of the offending text in the
        // message.
        try {
            (void)Engine::FromJsonText<GameInfoStateData>(text);
        } catch (const Engine::RecordError&) {
            ++refused;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a RecordError: " << e.what() << "\n" << Preview(text);
            break;
        }
        // Now and then the whole load choice, from enciphered files: a damaged main beside a good backup.
        if (texts % 64 == 0) {
            ++files;
            RemoveSaveFiles();
            // The damage is done before encryption, so it reaches the record reader instead of
            // merely spoiling the cipher text.
            Engine::FileIO::WriteAllTextAtomic(DataPath("saved.data.pelm"), AesEncryption::Encrypt(text));
            WriteRecord("saved.data_backup.pelm", Played("a", 1, 77));
            Engine::LogCapture log;
            Game::Core::Saving::LocalFileStorage storage;
            const GameInfoStateData chosen = storage.Load();
            Pelm::Saving::FileSaveLoad::WaitForIdle();
            Engine::MainThread::Pump();
            // Either file may be chosen, as a mutated text can still be readable. What must not
            // happen is a fall back to a new game while an intact backup is there.
            EXPECT_FALSE(chosen.IsNew) << Preview(text);
        }
    }
    std::printf("fuzz (seed %llu): %lld save texts, %lld refused, %lld load choices\n",
                static_cast<unsigned long long>(FuzzSeed()), static_cast<long long>(texts),
                static_cast<long long>(refused), static_cast<long long>(files));
    RecordProperty("save_texts", static_cast<int>(texts));
    EXPECT_GT(texts, 0);
}

// The temporary stream closes at the end of the statement, so the content is on file before a
// loader opens it. Binary mode keeps the damaged bytes exactly as they were made.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Every loader the model calls, in the order the model needs them.
void LoadEveryAsset() {
    using namespace Game::Core;
    // Loaded first because the warehouse, research, expedition and order factory loaders take the
    // products. The results are dropped, since only whether a loader throws matters here.
    const auto products = Products::Data::ProductConfig::LoadAll();
    (void)Warehouses::Data::WarehouseConfig::Load(Warehouses::Data::WarehouseConfig::Path, products);
    (void)Researches::Data::ResearchConfig::Load(products);
    (void)Factories::Data::FactoryConfig::Load();
    (void)Factories::Data::FactoryManagerOfferConfig::LoadAll();
    (void)Bonuses::Data::BonusesConfig::Load();
    (void)Prestige::Data::PrestigeConfig::Load();
    (void)BonusCodes::Data::BonusCodeConfig::LoadAll();
    (void)Expeditions::Data::ExpeditionManagerOfferConfig::LoadAll();
    (void)Game::Data::Config::ExpeditionConfig::LoadAll(products);
    (void)Inspirations::Data::FlagInspirationConfig::LoadAll();
    (void)Orders::Data::OrderManagerOfferConfig::LoadAll();
    (void)Orders::Data::OrderFactoryConfig::LoadAll(products);
    (void)World::RoyalCourt::Data::RoyalCourtPositionConfig::LoadAll();
    (void)Game::Purchasing::Data::PromoOfferConfig::LoadAll();
    (void)Game::Purchasing::Data::SingleOfferSetConfig::Load();
    (void)Engine::Resources::Load<Pelm::Notifications::NotificationCollectionConfig>(
        Pelm::Notifications::NotificationCollectionConfig::Path);
}

TEST_F(DamagedInputFuzz, AssetTextsAreLoadedOrNamedAsBroken) {
    const IsleTest::ScratchAssets assets("fuzz-assets");
    // Fatal on purpose: if the intact set didn't load, an error in a later round would say nothing
    // about the damage.
    ASSERT_NO_THROW(LoadEveryAsset());  // the intact data set
    std::vector<std::string> corpus;
    for (const auto& file : assets.Files()) corpus.push_back(file.text);
    // Offset by one so that this test doesn't repeat the random sequence of the save test.
    Mutator mutator(FuzzSeed() + 1);
    const Budget budget(FuzzSeconds() * 0.5);
    std::int64_t texts = 0;
    std::int64_t broken = 0;
    while (budget.Left()) {
        const auto& file = assets.Files()[mutator.Below(assets.Files().size())];
        const std::string text = mutator.Mutate(file.text, corpus);
        ++texts;
        Write(file.path, text);
        // Makes the loaders read the file just written instead of a result cached in an earlier
        // round.
        Engine::Resources::ClearCache();
        try {
            LoadEveryAsset();
        } catch (const Engine::AssetError&) {
            ++broken;
        } catch (const std::exception& e) {
            ADD_FAILURE() << file.path.filename() << ": not an AssetError: " << e.what() << "\n" << Preview(text);
            break;
        }
        // Puts the intact text back, so each round has exactly one damaged file and a failure can
        // be pinned on the file it names.
        Write(file.path, file.text);
    }
    std::printf("fuzz (seed %llu): %lld asset texts, %lld named as broken\n",
                static_cast<unsigned long long>(FuzzSeed()), static_cast<long long>(texts),
                static_cast<long long>(broken));
    RecordProperty("asset_texts", static_cast<int>(texts));
    EXPECT_GT(texts, 0);
}

}  // namespace
