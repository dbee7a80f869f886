// What the benchmarks that run the game share: the process's set-up (the
// shipped assets, saves in a scratch directory without the disk flush, the
// cipher's key under way), the reset between runs and the boot from the
// preload scene to the live game.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "bench/support/BenchSupport.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdMediation.h"
#include "framework/common/Event.h"
#include "framework/common/Singleton.h"
#include "framework/init/Initializer.h"
#include "framework/settings/GameSettings.h"
#include "framework/storage/AesEncryption.h"
#include "framework/storage/FileSaveLoad.h"
#include "framework/update/GlobalUpdate.h"
#include "game/model/saving/SaveLoad.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/scenes/GameScenes.h"

namespace Bench {

class GameEnvironment {
public:
    // quiet: only warnings and errors reach the output (each start logs which copy it goes on from).
    explicit GameEnvironment(const std::string& prefix, bool quiet = true) : directory_(prefix) {
        Engine::Paths::SetAssetsRoot(ISLE_TEST_ASSETS);
        Engine::Paths::SetPersistentDataPath(directory_.Path());
        Pelm::Saving::FileSaveLoad::SetFlushToDisk(false);
        AesEncryption::Prepare();
        if (quiet)
            Engine::Debug::SetSink([](Engine::LogType type, std::string_view message) {
                if (type != Engine::LogType::Log)
                    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
            });
    }
    const std::string& Directory() const { return directory_.Path(); }

    void RemoveSaves() const {
        for (const char* name : {"SavedGame.pelm", "SavedGame_backup.pelm"})
            Engine::FileIO::Remove(directory_.Path() + "/" + name);
    }

private:
    ScratchDirectory directory_;
};

// Everything a run leaves behind, so that each start begins from an empty engine.
inline void ResetRun() {
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    Engine::MainThread::Pump();
    Engine::Application::ResetForTests();
    Engine::AdMediation::ResetForTests();
    Engine::MainThread::ResetForTests();
    Pelm::Initialization::Initializer::ResetForTests();
    Game::GameInfo::ResetForTests();
    Pelm::Settings::GameSettings::ResetForTests();
    Game::Core::Saving::SaveLoad::ResetForTests();
    Game::Core::Saving::SavingGame::ResetForTests();
    Pelm::MonoCache::GlobalUpdate::ResetForTests();
    Pelm::Common::Singleton<Game::GameCurrency>::ResetForTests();
    Game::Scenes::ResetServicesForTests();
}

// Loads the preload scene without the boot's two real-time pauses and runs
// frames back to back until the game scene reports itself ready; the number
// of frames it took.
inline long BootToLive() {
    Game::Scenes::SceneSettings settings;
    settings.PreloadStartDelay = 0;
    settings.PreloadActivationDelay = 0;
    bool live = false;
    const Pelm::ScopedConnection report =
        Pelm::Initialization::Initializer::Initialized().Subscribe([&live] { live = true; });
    Game::Scenes::RegisterScenes(settings);
    Engine::SceneManager::LoadScene(Game::Scenes::PreloadScene);
    long frames = 0;
    while (!live && frames < 1'000'000) {
        Engine::Application::Frame(1.0 / 60.0);
        ++frames;
    }
    if (!live) std::abort();
    return frames;
}

}  // namespace Bench
