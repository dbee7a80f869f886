#include "app/GameRunner.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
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
#include "game/model/state/GameInfo.h"
#include "game/scenes/GameScenes.h"

namespace Isleworks {

namespace {

// A headless run moves the wall clock much faster than real time, so the next
// run would start with the clock behind the last save (which the save rules
// treat as a clock set back). Each headless run starts where the last one ended.
constexpr const char* kHeadlessClockKey = "HeadlessClock";

Engine::DateTime HeadlessStart() {
    const Engine::DateTime now = Engine::Clock::Now();
    std::int64_t last = 0;
    const std::string text = Engine::PlayerPrefs::GetString(kHeadlessClockKey);
    std::from_chars(text.data(), text.data() + text.size(), last);
    return std::max(now, Engine::DateTime::FromFileTime(last));
}

void RememberHeadlessEnd() {
    Engine::PlayerPrefs::SetString(kHeadlessClockKey, std::to_string(Engine::Clock::Now().ToFileTime()));
    Engine::PlayerPrefs::Save();
}

// Destroys every scene object, the run-long ones included, when the run ends.
// The model's bonus wiring reaches into groups that live in function statics;
// left to the program's exit, the objects would die after those groups.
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

}  // namespace

int RunGame(const RunOptions& options) {
    try {
        if (!options.dataDir.empty()) Engine::Paths::SetPersistentDataPath(options.dataDir);
        // The save cipher's setting is read now: a broken one stops the game before any file is touched.
        AesEncryption::Prepare();
        if (options.headless) Engine::Clock::SetOverride(HeadlessStart());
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
            double nextStatus = 60.0;
            Engine::VirtualTimeDriver driver(options.step);
            const double seconds = options.seconds > 0 ? options.seconds : 60.0;
            frames = driver.Run(seconds, [&] {
                // Until the game is live each frame waits for the save files it asked
                // for, so a boot takes the same frames however fast the disk answers.
                if (!live) Pelm::Saving::FileSaveLoad::WaitForIdle();
                if (Engine::Time::timeAsDouble() + 1e-9 >= nextStatus) {
                    std::printf("[%6.0f s] frame %lld, %zu behaviours live\n", nextStatus,
                                static_cast<long long>(Engine::Time::frameCount()),
                                Engine::World::EnabledCount());
                    std::fflush(stdout);
                    nextStatus += 60.0;
                }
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
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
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
        return 0;
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
        std::fprintf(stderr, "isleworks: %s\n", e.what());
        return 1;
    }
}

}  // namespace Isleworks
