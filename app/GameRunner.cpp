#include "app/GameRunner.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Drivers.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "framework/common/Event.h"
#include "framework/init/Initializer.h"
#include "framework/storage/AesEncryption.h"
#include "framework/storage/FileSaveLoad.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/saving/LocalFileStorage.h"
#include "game/model/saving/MobileSaveLoad.h"
#include "game/model/saving/SaveFileStore.h"
#include "game/model/saving/SaveLoad.h"
#include "game/model/saving/SaveOnMedia.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/SystemInfo.h"
#include "game/scenes/GameScenes.h"

namespace Isleworks {

namespace {

// The name the data folder takes.
constexpr const char* kGameName = "isleworks";

// A headless run moves the wall clock much faster than real time. Each
// headless run starts at the latest of the real clock, the clock the last
// headless run ended at, and the newest save's date (written with every save,
// so a run that was killed still counts), so its clock never goes back.
constexpr const char* kHeadlessClockKey = "HeadlessClock";

Engine::DateTime HeadlessStart() {
    std::int64_t latest = Engine::Clock::Now().ToFileTime();
    std::int64_t stored = 0;
    const std::string text = Engine::PlayerPrefs::GetString(kHeadlessClockKey);
    std::from_chars(text.data(), text.data() + text.size(), stored);
    latest = std::max(latest, stored);
    const Game::Core::Saving::SaveFileStore saves;
    const Game::SaveOnMedia mobile(MobilePlatform::Saving::MobileSaveLoad::_fileName);
    for (const std::string& name :
         {mobile.FileName(), mobile.BackupFileName(), std::string(Game::Core::Saving::LocalFileStorage::_fileName),
          std::string(Game::Core::Saving::LocalFileStorage::_backupFileName)})
        if (const std::optional<std::int64_t> date = saves.DateSavedIn(name)) latest = std::max(latest, *date);
    return Engine::DateTime::FromFileTime(latest);
}

void RememberHeadlessEnd() {
    Engine::PlayerPrefs::SetString(kHeadlessClockKey, std::to_string(Engine::Clock::Now().ToFileTime()));
    Engine::PlayerPrefs::Save();
}

// Destroys every scene object, the run-long ones included, when the run ends,
// while the process's function statics (the log, the file thread, the bonus
// contexts' list) still stand: left to the program's exit, the objects would
// be destroyed in whatever order those statics go.
struct EndOfRun {
    EndOfRun() = default;
    EndOfRun(const EndOfRun&) = delete;
    EndOfRun& operator=(const EndOfRun&) = delete;
    ~EndOfRun() {
        Engine::World::UnloadAllScenes();
        for (Engine::GameObject* root : Engine::World::PersistentScene().GetRootGameObjects())
            Engine::Object::Destroy(root);
        Engine::World::FlushDestroys();
    }
};

// Whole hours, minutes and seconds.
std::string Duration(std::int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// What a person watching a headless run wants to see each minute: the game.
class StatusLine {
public:
    void AfterFrame() {
        const Game::GameInfo* gameInfo = Game::GameInfo::Instance();
        const bool loaded = gameInfo && gameInfo->IsLoaded() && gameInfo->SystemInfo();
        if (loaded && !playedAtLoad_) {
            playedAtLoad_ = gameInfo->SystemInfo()->TotalPlayTime();
            timeAtLoad_ = Engine::Time::timeAsDouble();
        }
        if (Engine::Time::timeAsDouble() + 1e-9 < next_) return;
        const long long minute = std::llround(next_ / 60.0);
        next_ += 60.0;
        if (!loaded || !gameInfo->Currency() || !gameInfo->Island()) {
            std::printf("[%4lld min] loading (frame %lld)\n", minute,
                        static_cast<long long>(Engine::Time::frameCount()));
        } else {
            Game::GameCurrency& currency = *gameInfo->Currency();
            Game::Island& island = *gameInfo->Island();
            std::size_t regionsOpen = 0;
            for (const Game::IslandRegion& region : island.Regions())
                if (region.IsOpen()) ++regionsOpen;
            const auto played = *playedAtLoad_ + static_cast<std::int64_t>(Engine::Time::timeAsDouble() - timeAtLoad_);
            const Game::Core::Saving::SavingGame* saver = Game::Core::Saving::SavingGame::Instance();
            const std::optional<std::int64_t> saved = saver ? saver->SavedPlayTime() : std::nullopt;
            std::printf("[%4lld min] played %s (saved %s), gold %s, gems %s, regions open %zu, prestige level %d "
                        "(frame %lld)\n",
                        minute, Duration(played).c_str(), saved ? Duration(*saved).c_str() : "-",
                        Game::ScientificNotationExtension::ToScnString(currency.Gold().Value()).c_str(),
                        Game::ScientificNotationExtension::ToScnString(currency.Gems().Value()).c_str(),
                        regionsOpen,
                        island.Prestige().CurrentPrestige().Level().Value(),
                        static_cast<long long>(Engine::Time::frameCount()));
        }
        std::fflush(stdout);
    }

private:
    double next_ = 60.0;
    std::optional<std::int64_t> playedAtLoad_;
    double timeAtLoad_ = 0;
};

}  // namespace

int RunGame(const RunOptions& options) {
    try {
        Engine::Paths::SetProductName(kGameName);
        if (!options.dataDir.empty()) Engine::Paths::SetPersistentDataPath(options.dataDir);
        // The save cipher's setting is read now: a broken one stops the game before any file is touched.
        AesEncryption::Prepare();
        if (options.headless) Engine::Clock::SetOverride(HeadlessStart());
        // No frame waits on the disk; the quit save is waited for.
        Game::Core::Saving::SaveLoad::SetWritesInBackground(true);
        const Engine::QuitOnSignals quitOnSignals;
        Game::Scenes::SceneSettings settings;
        settings.LogLoadingProgress = true;
        Game::Scenes::RegisterScenes(settings);
        const EndOfRun endOfRun;
        // The first time the game scene reports itself ready, the game is live.
        bool live = false;
        const Pelm::ScopedConnection liveReport =
            Pelm::Initialization::Initializer::Initialized().Subscribe([&live] {
                if (live) return;
                live = true;
                Engine::Debug::Log("The game is live (frame " + std::to_string(Engine::Time::frameCount()) +
                                   ")");
            });
        Engine::SceneManager::LoadScene(Game::Scenes::PreloadScene);

        const auto started = std::chrono::steady_clock::now();
        long frames = 0;
        if (options.headless) {
            StatusLine status;
            Engine::VirtualTimeDriver driver(options.step);
            const double seconds = options.seconds > 0 ? options.seconds : 60.0;
            frames = driver.Run(seconds, [&] {
                // Until the game is live each frame waits for the save files it asked
                // for, so a boot takes the same frames however fast the disk answers.
                if (!live) Pelm::Saving::FileSaveLoad::WaitForIdle();
                status.AfterFrame();
            });
            RememberHeadlessEnd();
        } else {
            if (options.windowDriver) {
                frames = options.windowDriver(options.seconds);
            } else {
                Engine::RealTimeDriver driver;
                frames = driver.Run(options.seconds);
            }
        }
        // A run stopped early (a signal during the boot) may leave file reads in flight: let them end
        // before the process does, or what they hold is never released.
        Pelm::Saving::FileSaveLoad::WaitForIdle();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (quitOnSignals.Received() != 0) std::printf("isleworks: stopped by signal %d\n", quitOnSignals.Received());
        std::printf("isleworks: ran %ld frames, %.1f s of game time in %.3f s\n", frames,
                    Engine::Time::timeAsDouble(), wall);
        // A scene or the model that could not be built (logged above) is a failed
        // start, not a successful run of a game that never began.
        const Game::GameInfo* gameInfo = Game::GameInfo::Instance();
        if (!live &&
            (Engine::SceneManager::FailedBuilds() > 0 || (gameInfo && gameInfo->LastBuildFailed()))) {
            std::fprintf(stderr, "isleworks: the game could not start; see the errors above\n");
            return 1;
        }
        // The quit save has been waited for: a run whose last save failed has lost progress.
        if (const Game::Core::Saving::SavingGame* saver = Game::Core::Saving::SavingGame::Instance();
            saver && saver->SaveFailure()) {
            std::fprintf(stderr, "isleworks: the game could not be saved: %s\n", saver->SaveFailure()->c_str());
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "isleworks: %s\n", e.what());
        return 1;
    }
}

}  // namespace Isleworks
