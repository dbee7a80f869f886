// The base driver end to end: boot, play, save, boot again; damaged files and
// records that cannot be built.
#include "game/model/saving/SaveLoad.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "game/model/ModelFixture.h"

namespace {

using Game::Data::GameInfoStateData;

constexpr const char* kMain = "saved.data.pelm";
constexpr const char* kBackup = "saved.data_backup.pelm";

// Runs the game several times inside one test. What one run hands to the next goes through the
// save files, so a value seen after a second Run has been written, read back and built again.
class BaseDriver : public IsleTest::ModelTest {
protected:
    // One run of the game: boot, load, play some seconds, quit.
    GameInfoStateData Run(double seconds, double goldToAdd = 0) {
        Boot boot = StartBoot();
        FramesUntilLoaded(*boot.gameInfo);
        EXPECT_TRUE(boot.gameInfo->IsLoaded());
        if (goldToAdd > 0) boot.gameInfo->Currency()->Gold().Add(goldToAdd);
        // Steps of a quarter second, so Run(20) plays 80 frames and Run(2) plays 8. The cast drops
        // a fraction of a frame.
        Frames(static_cast<int>(seconds * 4), 0.25);
        // The quit notification writes the last save. The state is copied after it, so that it can
        // be compared with the files, and before Restart, which takes down the objects that boot
        // points to.
        Engine::Application::NotifyQuit();
        const GameInfoStateData state = boot.gameInfo->GetStateData();
        Restart();
        return state;
    }
    // The order matters: file work still under way has to end first, then the main thread takes
    // what that work has posted, and then the application and the fixture are reset. Work that
    // outlived the reset could land in the files of the next run.
    void Restart() {
        Pelm::Saving::FileSaveLoad::WaitForIdle();
        Engine::MainThread::Pump();
        Engine::Application::ResetForTests();
        ResetAll();
    }
};

TEST_F(BaseDriver, NewGameWritesBothFilesAndTheNextRunContinues) {
    Boot boot = StartBoot();
    // The load of the new game already puts the starting record into the backup.
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    ASSERT_TRUE(ReadRecord(kBackup).has_value());
    EXPECT_TRUE(ReadRecord(kBackup)->IsNew);
    FramesUntilLoaded(*boot.gameInfo);
    EXPECT_EQ(boot.gameInfo->Currency()->Gold().Value(), 30);
    Restart();

    // The boot above has left a backup with its own identity. Without this the run below would
    // continue that game instead of starting a new one.
    RemoveSaveFiles();
    // 30 starting gold and 70 added make the 100 expected in main.
    const GameInfoStateData first = Run(20, 70);
    const auto main = ReadRecord(kMain);
    const auto backup = ReadRecord(kBackup);
    ASSERT_TRUE(main && backup);
    EXPECT_FALSE(main->IsNew);
    EXPECT_EQ(main->Currency.Gold.ToDouble(), 100);
    EXPECT_EQ(main->SystemData.Guid, first.SystemData.Guid);
    // Comparing the JSON text covers all the fields that are written, not just the gold and the
    // identity checked above.
    EXPECT_EQ(Engine::ToJsonText(*main), Engine::ToJsonText(*backup));

    // An hour passes between the runs. The gold still ends at exactly 100 + 5 = 105, so the time
    // away adds none.
    Engine::Clock::Advance(Engine::TimeSpan::FromHours(1));
    const GameInfoStateData second = Run(20, 5);
    EXPECT_EQ(second.SystemData.Guid, first.SystemData.Guid);
    EXPECT_EQ(second.Currency.Gold.ToDouble(), 105);
    // Two runs of 20 s give at least 40. The check is not for equality because frames spent
    // outside those 80 per run may count as well.
    EXPECT_GE(second.SystemData.TotalPlayTime, 40);
    EXPECT_EQ(ReadRecord(kMain)->Currency.Gold.ToDouble(), 105);
}

TEST_F(BaseDriver, DamagedMainIsRecoveredFromTheBackupAndKeptAside) {
    Run(20, 70);
    Engine::FileIO::WriteAllTextAtomic(DataPath(kMain), "garbage after a bad sector");
    Engine::Clock::Advance(Engine::TimeSpan::FromMinutes(5));
    Engine::LogCapture log;
    // No gold is added in this run, so 100 can come from nowhere but the backup that the first run
    // wrote.
    const GameInfoStateData recovered = Run(2);
    EXPECT_EQ(recovered.Currency.Gold.ToDouble(), 100);
    EXPECT_EQ(CountFilesStartingWith(std::string(kMain) + ".broken-"), 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, kMain));
    // Main is a readable record again, written anew after the damaged one was moved away.
    EXPECT_EQ(ReadRecord(kMain)->Currency.Gold.ToDouble(), 100);
}

TEST_F(BaseDriver, TornWriteLeavesTheLastSaveWhole) {
    Run(20, 70);
    Boot boot = StartBoot();
    FramesUntilLoaded(*boot.gameInfo);
    boot.gameInfo->Currency()->Gold().Add(1000);
    // This just leaves a request, which the next frame serves. That gives room to install the
    // throwing hook before the write begins.
    boot.savingGame->Save(false);
    // The process dies halfway through writing main.
    Engine::FileIO::SetWriteHookForTests([] { throw std::runtime_error("killed"); });
    Engine::LogCapture log;
    Frames(1);
    // Removed before the restart, because the writes further down go through the same file layer
    // and would throw too.
    Engine::FileIO::SetWriteHookForTests({});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "killed"));
    // Unlike Run, this restarts without a quit notification. A quit write would store 100 + 1000 =
    // 1100 gold and hide what the failed write left behind.
    Restart();
    // What a killed process leaves: the half-written temporary beside the file.
    Engine::FileIO::WriteAllTextAtomic(Engine::FileIO::TemporaryPathFor(DataPath(kMain)) + ".x", "hal");
    std::rename((Engine::FileIO::TemporaryPathFor(DataPath(kMain)) + ".x").c_str(),
                Engine::FileIO::TemporaryPathFor(DataPath(kMain)).c_str());
    const GameInfoStateData next = Run(1);
    // The leftover temporary is neither read as a save nor taken for a damaged main: the 100 gold
    // of the first run is back, and nothing is set aside.
    EXPECT_EQ(next.Currency.Gold.ToDouble(), 100);
    EXPECT_EQ(CountFilesStartingWith(std::string(kMain) + ".broken-"), 0);
}

// Records here are well-formed and load from disk, but building the model from them fails. FPS
// serves as the marker that the handler connected in SetUp looks for.
class FailingRecord : public BaseDriver {
protected:
    static GameInfoStateData Bad(const std::string& guid, std::int64_t date, double gold) {
        GameInfoStateData data = Played(guid, date, gold);
        data.Settings.FPS = kUnbuildableFps;
        return data;
    }
    void SetUp() override {
        BaseDriver::SetUp();
        failing_ = FailBuildsOfMarkedRecords();
    }
    // Held as a member so that the handler stays connected for the whole test and lets go with the
    // fixture.
    Pelm::ScopedConnection failing_;
};

TEST_F(FailingRecord, ContinuesFromTheOtherCopyAndKeepsTheBrokenOne) {
    // Both copies share the identity "a" and main has the later date, 20 against 10, so main is
    // tried first. Its 500 gold cannot be built, and the game goes on with the 400 of the backup.
    WriteRecord(kMain, Bad("a", 20, 500));
    WriteRecord(kBackup, Played("a", 10, 400));
    Engine::LogCapture log;
    Boot boot = StartBoot();
    FramesUntilLoaded(*boot.gameInfo);
    ASSERT_TRUE(boot.gameInfo->IsLoaded());
    EXPECT_EQ(boot.gameInfo->Currency()->Gold().Value(), 400);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "cannot build this record"));
    // Setting a copy aside is file work, so the count has to wait until that work is done.
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    ASSERT_EQ(CountFilesStartingWith(std::string(kMain) + ".broken-"), 1);
}

TEST_F(FailingRecord, BothCopiesBrokenStartsANewGameAndKeepsBoth) {
    Engine::LogCapture log;  // each copy is reported as it is set aside
    WriteRecord(kMain, Bad("a", 20, 500));
    WriteRecord(kBackup, Bad("a", 10, 400));
    Boot boot = StartBoot();
    FramesUntilLoaded(*boot.gameInfo);
    ASSERT_TRUE(boot.gameInfo->IsLoaded());
    // 30 is the gold of a new game, so neither 500 nor 400 was used.
    EXPECT_EQ(boot.gameInfo->Currency()->Gold().Value(), 30);
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    EXPECT_EQ(CountFilesStartingWith(std::string(kMain) + ".broken-"), 1);
    EXPECT_EQ(CountFilesStartingWith(std::string(kBackup) + ".broken-"), 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "cannot be used"));
    // The kept copies hold the records as they were.
    bool found = false;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Paths::PersistentDataPath())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(std::string(kBackup) + ".broken-")) {
            found = true;
            // 400 is the backup's own gold. Had main been copied over the backup before it was set
            // aside, this would read 500.
            EXPECT_EQ(ReadRecord(name)->Currency.Gold.ToDouble(), 400);
        }
    }
    EXPECT_TRUE(found);
}

// Trying the other copy or a new game would not help here, so nothing is set aside and no new game
// replaces the player's.
TEST_F(FailingRecord, ABrokenAssetLeavesTheSavesAsTheyAreAndStartsNoGame) {
    // A member whose configuration asset is broken fails every record alike.
    GameInfoStateData main = Played("a", 20, 500);
    main.Settings.FPS = kBrokenAssetFps;
    GameInfoStateData backup = Played("a", 10, 400);
    backup.Settings.FPS = kBrokenAssetFps;
    WriteRecord(kMain, main);
    WriteRecord(kBackup, backup);
    Engine::LogCapture log;
    Boot boot = StartBoot();
    // Comes back although the model never loads, which is why IsLoaded is checked below instead of
    // being taken for granted.
    FramesUntilLoaded(*boot.gameInfo);
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    EXPECT_FALSE(boot.gameInfo->IsLoaded());
    EXPECT_TRUE(boot.gameInfo->LastBuildFailedOnAsset());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "the game's data set is broken"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "a game asset is broken"));
    // The load's rewrite of the backup with main is the only write: both still hold the player's game.
    EXPECT_EQ(ReadRecord(kMain)->Currency.Gold.ToDouble(), 500);
    EXPECT_EQ(ReadRecord(kBackup)->Currency.Gold.ToDouble(), 500);
    EXPECT_EQ(CountFilesStartingWith(std::string(kMain) + ".broken-"), 0);
    EXPECT_EQ(CountFilesStartingWith(std::string(kBackup) + ".broken-"), 0);
}

TEST_F(BaseDriver, ASecondLoadWhileBuildingIsSkipped) {
    Engine::LogCapture log;
    Boot boot = StartBoot();
    boot.saveLoad->LoadData();  // the boot scene's own call, in the same frame
    FramesUntilLoaded(*boot.gameInfo);
    EXPECT_TRUE(boot.gameInfo->IsLoaded());
    // The second call is dropped silently: it leaves no warning and no error, and the first load
    // still finishes.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(BaseDriver, BrokenCipherSettingTouchesNoFile) {
    Run(5, 10);
    // Kept as raw text, so the comparison at the end needs no working cipher.
    const auto before = Engine::FileIO::ReadAllText(DataPath(kMain));
    AesEncryption::SetSettingsForTests({"x", "y", "short"});
    Engine::LogCapture log;
    Boot boot = StartBoot();
    Frames(12);
    EXPECT_FALSE(boot.gameInfo->IsLoaded());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "VIKey"));
    EXPECT_EQ(Engine::FileIO::ReadAllText(DataPath(kMain)), before);
}

}  // namespace
