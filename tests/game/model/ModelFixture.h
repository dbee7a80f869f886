// A clean engine, model singletons, save files and clock for each model test,
// with helpers to stand up the objects the boot scene holds.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/MainThread.h"
#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"
#include "engine/data/RecordReader.h"
#include "engine/data/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/common/Singleton.h"
#include "framework/settings/GameSettings.h"
#include "framework/storage/AesEncryption.h"
#include "framework/storage/FileSaveLoad.h"
#include "framework/time/TimerTicker.h"
#include "framework/update/GlobalUpdate.h"
#include "game/model/saving/SaveLoad.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "support/EngineFixture.h"

namespace IsleTest {

class ModelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 17, 12, 0, 0));
        RemoveSaveFiles();
    }
    void TearDown() override {
        Pelm::Saving::FileSaveLoad::WaitForIdle();
        Engine::MainThread::Pump();
        EngineTest::TearDown();
        Engine::Clock::ClearOverride();
        RemoveSaveFiles();
    }

    // A run of the game ends within a test: the next boot finds the model's slots empty.
    static void ResetAll() {
        Game::GameInfo::ResetForTests();
        Pelm::Settings::GameSettings::ResetForTests();
        Game::Core::Saving::SaveLoad::ResetForTests();
        Game::Core::Saving::SavingGame::ResetForTests();
        Pelm::MonoCache::GlobalUpdate::ResetForTests();
        Pelm::Common::Singleton<Game::GameCurrency>::ResetForTests();
        AesEncryption::ResetForTests();
    }

    static std::string DataPath(const std::string& name) {
        return Engine::Paths::PersistentDataPath() + "/" + name;
    }

    // Every file of the data directory whose name starts with a save file's name.
    static void RemoveSaveFiles();
    static int CountFilesStartingWith(const std::string& prefix);

    static void WriteRecord(const std::string& name, const Game::Data::GameInfoStateData& record) {
        Engine::FileIO::WriteAllTextAtomic(DataPath(name),
                                           AesEncryption::Encrypt(Engine::ToJsonText(record)));
    }
    static std::optional<Game::Data::GameInfoStateData> ReadRecord(const std::string& name) {
        const auto text = Engine::FileIO::ReadAllText(DataPath(name));
        if (!text) return std::nullopt;
        const auto json = AesEncryption::Decrypt(*text);
        if (!json) return std::nullopt;
        return Engine::FromJsonText<Game::Data::GameInfoStateData>(*json);
    }

    // A played game: an identity, a save time and some play.
    static Game::Data::GameInfoStateData Played(const std::string& guid, std::int64_t dateSaved,
                                                double gold = 100, int accumulatedPrestige = 0) {
        Game::Data::GameInfoStateData data;
        data.SystemData.BundleVersionCode = 1;
        data.SystemData.Guid = guid;
        data.SystemData.DateSaved = dateSaved;
        data.SystemData.TotalPlayTime = 600;
        data.Settings.IsInitialized = true;
        data.Settings.FPS = 60;
        data.Currency.Gold = Game::Data::ScientificNotationData(gold);
        data.Island.Prestige.AccumulatedLevel = accumulatedPrestige;
        return data;
    }

    // The boot objects, in the order the game creates them; awoken together.
    struct Boot {
        Pelm::Settings::GameSettings* settings = nullptr;
        Game::GameInfo* gameInfo = nullptr;
        Game::Core::Saving::SaveLoad* saveLoad = nullptr;
        Game::Core::Saving::SavingGame* savingGame = nullptr;
    };
    static Boot StartBoot(bool withDriver = true) {
        Boot boot;
        // The store's wall-clock waits (the calendar's first day, the inspiration ad offer) run from the build.
        if (!PelmLibrary::Tools::TimerTicker::Instance())
            Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
        Engine::GameObject* root = Engine::GameObject::Create("Game");
        root->SetActive(false);
        root->AddComponent<Pelm::MonoCache::GlobalUpdate>();
        boot.settings = root->AddComponent<Pelm::Settings::GameSettings>();
        boot.gameInfo = root->AddComponent<Game::GameInfo>();
        if (withDriver) boot.saveLoad = root->AddComponent<Game::Core::Saving::SaveLoad>();
        boot.savingGame = root->AddComponent<Game::Core::Saving::SavingGame>();
        boot.savingGame->SetGameInfo(boot.gameInfo);
        boot.savingGame->SetSaveLoad(boot.saveLoad);
        // Without a driver every save the saver tried would fail (and be tried
        // again each frame): it keeps taking requests but runs no frames.
        if (!withDriver) boot.savingGame->SetEnabled(false);
        root->SetActive(true);
        return boot;
    }
    // Frames until the model is loaded (at most 20); the count of frames run.
    // Records marked with these frame rates make the model's build throw: a
    // settings listener stands in for a member that cannot be built from its
    // record, or for a broken asset of the data set. Keep the connection.
    static constexpr int kUnbuildableFps = 999;
    static constexpr int kBrokenAssetFps = 998;
    [[nodiscard]] static Pelm::ScopedConnection FailBuildsOfMarkedRecords() {
        return Pelm::Settings::GameSettings::Loaded().Subscribe([](Pelm::Settings::GameSettings* s) {
            if (s->FPS() == kUnbuildableFps) throw std::runtime_error("cannot build this record");
            if (s->FPS() == kBrokenAssetFps)
                throw Engine::AssetError("Broken asset \"Data/Configs/X\": Price: below zero");
        });
    }

    static int FramesUntilLoaded(const Game::GameInfo& gameInfo) {
        int n = 0;
        while (!gameInfo.IsLoaded() && n < 20) {
            Frames(1);
            ++n;
        }
        return n;
    }
};

}  // namespace IsleTest
