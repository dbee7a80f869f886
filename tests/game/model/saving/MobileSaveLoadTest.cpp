// The phone's save driver: the wait for the sign-in, the cloud copy against
// the local record, loads asked for twice, and what a save writes where.
#include "game/model/saving/MobileSaveLoad.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Resets.h"
#include "engine/core/Time.h"
#include "engine/data/RecordReader.h"
#include "engine/data/Resources.h"
#include "framework/services/playservices/GooglePlayServices.h"
#include "framework/time/TimerTicker.h"
#include "game/model/ModelFixture.h"

namespace {

using Game::Data::GameInfoStateData;
using MobilePlatform::Saving::MobileSaveLoad;
using Pelm::Saving::SaveLoadState;

constexpr const char* kMain = "SavedGame.pelm";
constexpr const char* kBackup = "SavedGame_backup.pelm";

// A cloud store that answers a load with what the test gave it, within the call.
class ScriptedCloud : public Pelm::Saving::ICloudSaveLoad {
public:
    // The state and text are fixed for the life of the store, so every load gets the same answer.
    ScriptedCloud(SaveLoadState state, std::string text) : state_(state), text_(std::move(text)) {}

    Pelm::Event<SaveLoadState>& Saved() override { return saved_; }
    Pelm::Event<SaveLoadState, const std::string&>& Loaded() override { return loaded_; }
    void SetState(bool) override {}
    void Load() override {
        // Counted before the event is raised, because the listeners run inside Raise() and may
        // carry the load further before it returns.
        ++loads;
        loaded_.Raise(state_, text_);
    }
    // Keeps the text and then reports a failure, so the tests also show that a refused cloud save
    // does not stop the local files from being written.
    void Save(const std::string& data) override {
        saves.push_back(data);
        saved_.Raise(SaveLoadState::AuthenticationError);
    }

    int loads = 0;
    std::vector<std::string> saves;

private:
    SaveLoadState state_;
    std::string text_;
    Pelm::EventSource<SaveLoadState> saved_;
    Pelm::EventSource<SaveLoadState, const std::string&> loaded_;
};

// Builds the driver with its neighbours by hand and moves time on frame by frame, so the waits can
// be checked without real seconds passing.
class MobileDriver : public IsleTest::ModelTest {
protected:
    // Plain pointers for the tests to reach into; the rig owns none of the objects.
    struct Rig {
        Game::GameInfo* gameInfo = nullptr;
        MobileSaveLoad* driver = nullptr;
        Pelm::PlayServices::GooglePlayServices* services = nullptr;
        Game::Core::Saving::SavingGame* savingGame = nullptr;
        ScriptedCloud* cloud = nullptr;  // when the test scripted one
    };

    // The run-long objects as the boot scene holds them. Play services on an
    // object left inactive have not answered yet.
    Rig Build(std::unique_ptr<ScriptedCloud> cloud = nullptr, bool servicesAnswered = true) {
        Rig rig;
        servicesObject_ = Engine::GameObject::Create("PlayServices");
        // The object has to be inactive before the component is added. Otherwise the sign-in could
        // answer before the scripted cloud is in place, or in a test that wants it unanswered.
        servicesObject_->SetActive(false);
        rig.services = servicesObject_->AddComponent<Pelm::PlayServices::GooglePlayServices>();
        // Taken before the move below, which leaves the unique_ptr empty.
        rig.cloud = cloud.get();
        if (cloud) rig.services->SetCloudSaveLoadForTests(std::move(cloud));
        // Activation is the moment the sign-in answers. Tests that pass false do it later through
        // servicesObject_.
        if (servicesAnswered) servicesObject_->SetActive(true);

        // The store model starts wall-clock waits as it is built.
        if (!PelmLibrary::Tools::TimerTicker::Instance())
            Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
        Engine::GameObject* root = Engine::GameObject::Create("Game");
        // Kept inactive while the components are added and connected, so they become active
        // together, with their references already set.
        root->SetActive(false);
        root->AddComponent<Pelm::MonoCache::GlobalUpdate>();
        root->AddComponent<Pelm::Settings::GameSettings>();
        rig.gameInfo = root->AddComponent<Game::GameInfo>();
        rig.driver = root->AddComponent<MobileSaveLoad>();
        rig.driver->SetPlayServices(rig.services);
        rig.savingGame = root->AddComponent<Game::Core::Saving::SavingGame>();
        rig.savingGame->SetGameInfo(rig.gameInfo);
        rig.savingGame->SetSaveLoad(rig.driver);
        root->SetActive(true);
        return rig;
    }

    // Frames, with the background reads let through, until the model is loaded (at most 40).
    static void UntilLoaded(const Game::GameInfo& gameInfo, double dt = 1.0 / 60.0) {
        // Gives up silently after 40 frames, so callers check IsLoaded() themselves. At the
        // default step that covers about 0.67 s, too short for the sign-in checks a second apart;
        // tests that sit through them pass 0.25, which covers 10 s.
        for (int i = 0; i < 40 && !gameInfo.IsLoaded(); ++i) {
            // Done before the frame, so that a finished read can be picked up by that same frame.
            Pelm::Saving::FileSaveLoad::WaitForIdle();
            Frames(1, dt);
        }
    }

    // Plain JSON without encryption, the form in which the cloud store hands over a record.
    static std::string Json(const GameInfoStateData& data) { return Engine::ToJsonText(data); }

    // Set by Build(); activating it later lets the sign-in answer in the middle of a test.
    Engine::GameObject* servicesObject_ = nullptr;
};

TEST_F(MobileDriver, FreshInstallStartsANewGameWithoutWaitingForTheSignIn) {
    Engine::LogCapture log;
    // No scripted cloud, but the services are active, so the driver finds an answer at once.
    Rig rig = Build();
    rig.driver->LoadData();
    EXPECT_TRUE(rig.driver->IsLoading());
    UntilLoaded(*rig.gameInfo);
    ASSERT_TRUE(rig.gameInfo->IsLoaded());
    EXPECT_FALSE(rig.driver->IsLoading());
    // A new game starts with 30 gold.
    EXPECT_EQ(rig.gameInfo->Currency()->Gold().Value(), 30);
    // The sign-in had answered (with its failure), so no second of waiting went by.
    EXPECT_LT(Engine::Time::realtimeSinceStartup(), 1.0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "MobileSaveLoad: starting a new game"));
    // The backup is written in the background, so the write must finish before the file is read.
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    const auto backup = ReadRecord(kBackup);
    ASSERT_TRUE(backup.has_value());  // the starting record went to the backup at once
    EXPECT_TRUE(backup->IsNew);
}

TEST_F(MobileDriver, SignInThatNeverAnswersIsWaitedForFiveSecondsAtMost) {
    Rig rig = Build(nullptr, /*servicesAnswered=*/false);
    rig.driver->LoadData();
    // Quarter-second frames: the checks come a second apart.
    for (int i = 0; i < 19; ++i) Frames(1, 0.25);
    EXPECT_FALSE(rig.gameInfo->IsLoaded());
    EXPECT_FALSE(rig.gameInfo->IsBuilding());
    // The wait still has a quarter of a second to go, and the load itself needs further frames.
    UntilLoaded(*rig.gameInfo, 0.25);
    ASSERT_TRUE(rig.gameInfo->IsLoaded());
    EXPECT_GE(Engine::Time::realtimeSinceStartup(), 5.0);
}

TEST_F(MobileDriver, TheWaitEndsAtTheFirstCheckAfterTheSignInAnswers) {
    Rig rig = Build(std::make_unique<ScriptedCloud>(SaveLoadState::AuthenticationError, ""), false);
    rig.driver->LoadData();
    // 1.25 s have passed, so the check at one second has already found no answer.
    Frames(5, 0.25);
    EXPECT_EQ(rig.cloud->loads, 0);    // still waiting
    servicesObject_->SetActive(true);  // the sign-in answers now
    // Another second takes the time to 2.25 s, past the next check, and the cloud is asked exactly
    // once.
    Frames(4, 0.25);
    EXPECT_EQ(rig.cloud->loads, 1);
    UntilLoaded(*rig.gameInfo);
    EXPECT_TRUE(rig.gameInfo->IsLoaded());
    // The 2.25 s so far plus at most 40 frames of 1/60 s come to about 2.92 s, well before the
    // five-second limit.
    EXPECT_LT(Engine::Time::realtimeSinceStartup(), 3.0);
}

// The cloud can win only with a Success answer and a record that is not new. For the same identity
// the longer play time decides, then the later date. For different identities the accumulated
// prestige level decides, then the progress within it: level 2 with 600 beats level 2 with 500
// even though it is dated earlier. Any full tie stays with the local record.
TEST_F(MobileDriver, TheCloudCopyWinsOnlyWhenNewerOrFurtherOn) {
    struct Case {
        const char* name;
        SaveLoadState state;
        GameInfoStateData cloud;
        GameInfoStateData local;
        bool cloudWins;
    };
    // Takes the record by value and returns the changed copy, so a case can be written as a single
    // expression.
    auto withPrestige = [](GameInfoStateData d, int level, std::int64_t progress) {
        d.Island.Prestige.AccumulatedLevel = level;
        d.Island.Prestige.Progress = progress;
        return d;
    };
    auto playedFor = [](GameInfoStateData d, std::int64_t seconds) {
        d.SystemData.TotalPlayTime = seconds;
        return d;
    };
    GameInfoStateData fresh;
    fresh.IsNew = true;
    const Case cases[] = {
        {"authentication error", SaveLoadState::AuthenticationError, Played("a", 20), Played("a", 10), false},
        {"read error", SaveLoadState::ReadError, Played("a", 20), Played("a", 10), false},
        {"new cloud game", SaveLoadState::Success, fresh, Played("a", 10), false},
        {"same game, later", SaveLoadState::Success, Played("a", 20), Played("a", 10), true},
        {"same game, same time", SaveLoadState::Success, Played("a", 10), Played("a", 10), false},
        {"same game, earlier", SaveLoadState::Success, Played("a", 5), Played("a", 10), false},
        {"same game, played longer though dated earlier", SaveLoadState::Success, playedFor(Played("a", 5), 700),
         Played("a", 10), true},
        {"same game, dated later but played less", SaveLoadState::Success, Played("a", 20),
         playedFor(Played("a", 10), 700), false},
        {"other game, play time does not count", SaveLoadState::Success, playedFor(Played("b", 99), 9000),
         withPrestige(Played("a", 10), 2, 0), false},
        {"other game, higher level", SaveLoadState::Success, withPrestige(Played("b", 1), 3, 0),
         withPrestige(Played("a", 10), 2, 900), true},
        {"other game, lower level", SaveLoadState::Success, withPrestige(Played("b", 99), 1, 900),
         withPrestige(Played("a", 10), 2, 0), false},
        {"other game, equal level, more progress", SaveLoadState::Success,
         withPrestige(Played("b", 1), 2, 600), withPrestige(Played("a", 10), 2, 500), true},
        {"other game, equal level and progress", SaveLoadState::Success,
         withPrestige(Played("b", 99), 2, 500), withPrestige(Played("a", 10), 2, 500), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // CloudWins is static and decides from its arguments alone, so no rig is needed.
        EXPECT_EQ(MobileSaveLoad::CloudWins(c.state, c.cloud, c.local), c.cloudWins);
    }
}

TEST_F(MobileDriver, ANewerCloudCopyIsTheGameThatIsBuilt) {
    WriteRecord(kMain, Played("a", 10, 100));
    Engine::LogCapture log;
    // Both records have the same identity and play time, so the cloud wins on its date, 20 against
    // 10.
    Rig rig = Build(std::make_unique<ScriptedCloud>(SaveLoadState::Success, Json(Played("a", 20, 900))));
    rig.driver->LoadData();
    UntilLoaded(*rig.gameInfo);
    ASSERT_TRUE(rig.gameInfo->IsLoaded());
    EXPECT_EQ(rig.gameInfo->Currency()->Gold().Value(), 900);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "continuing from the cloud copy, 600 s played"));
}

// The store reports Success in these cases, so the driver has to notice from the text itself that
// there is nothing to use.
TEST_F(MobileDriver, CloudTextThatCannotBeUsedFallsBackToTheLocalSave) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not a record", "{\"SystemData\": [1, 2"},
        {"empty", ""},
        {"not JSON at all", "\x01\x02 garbage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop builds a whole game per case. Objects go first, then the engine's global state,
        // and the fixture is set up afresh last, so nothing of the previous case reaches the next.
        TearDown();
        Engine::Resets::RunAll();  // each case starts as a new test does
        SetUp();
        WriteRecord(kMain, Played("a", 10, 250));
        Engine::LogCapture log;
        Rig rig = Build(std::make_unique<ScriptedCloud>(SaveLoadState::Success, c.text));
        rig.driver->LoadData();
        UntilLoaded(*rig.gameInfo);
        ASSERT_TRUE(rig.gameInfo->IsLoaded());
        EXPECT_EQ(rig.gameInfo->Currency()->Gold().Value(), 250);
        // The log names the file the game came from, which shows that main was used and not merely
        // a record with the same gold.
        EXPECT_TRUE(log.Contains(Engine::LogType::Log, std::string("continuing from ") + kMain));
    }
}

TEST_F(MobileDriver, ACloudCopyThatCannotBeBuiltGivesWayToTheLocalSave) {
    const Pelm::ScopedConnection failing = FailBuildsOfMarkedRecords();
    // The cloud record is dated later and wins the choice, so the failure comes at the build,
    // after the decision has been made.
    GameInfoStateData bad = Played("a", 20, 900);
    // This frame rate is the mark that makes the fixture fail the build; the record itself reads
    // without trouble.
    bad.Settings.FPS = kUnbuildableFps;
    WriteRecord(kMain, Played("a", 10, 120));
    Engine::LogCapture log;
    Rig rig = Build(std::make_unique<ScriptedCloud>(SaveLoadState::Success, Json(bad)));
    rig.driver->LoadData();
    UntilLoaded(*rig.gameInfo);
    ASSERT_TRUE(rig.gameInfo->IsLoaded());
    EXPECT_EQ(rig.gameInfo->Currency()->Gold().Value(), 120);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "the cloud copy cannot be built"));
}

// A local record whose build fails: the other file's game is what the player
// goes on with, and it is put back where the choice had overwritten it.
struct FailingLocalCase {
    const char* name;
    bool mainFails, backupFails;
    std::string backupGuid;
    int mainPrestige;
    double gold;         // what the game goes on with
    double backupAfter;  // what the backup file holds once the load is done
    int brokenMain, brokenBackup;
    // Found by GoogleTest when it prints a parameter, so a failure shows the case's name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const FailingLocalCase& c, std::ostream* os) { *os << c.name; }
};

// Combines the driver fixture with a parameter, so every row runs as a separate test with its own
// setup and files.
class MobileDriverFailingLocal : public MobileDriver, public testing::WithParamInterface<FailingLocalCase> {};

TEST_P(MobileDriverFailingLocal, GoesOnFromTheOtherFileAndPutsItBack) {
    Engine::LogCapture log;  // the copy that cannot be built is reported
    const FailingLocalCase& c = GetParam();
    const Pelm::ScopedConnection failing = FailBuildsOfMarkedRecords();
    // Main is dated 20 and the backup 10, so main is tried first. Its 900 gold must never be what
    // the game goes on with.
    GameInfoStateData main = Played("a", 20, 900, c.mainPrestige);
    GameInfoStateData backup = Played(c.backupGuid, 10, 400);
    if (c.mainFails) main.Settings.FPS = kUnbuildableFps;
    if (c.backupFails) backup.Settings.FPS = kUnbuildableFps;
    WriteRecord(kMain, main);
    WriteRecord(kBackup, backup);
    // The cloud refuses, which leaves the choice to the two local files.
    Rig rig = Build(std::make_unique<ScriptedCloud>(SaveLoadState::AuthenticationError, ""));
    rig.driver->LoadData();
    UntilLoaded(*rig.gameInfo);
    ASSERT_TRUE(rig.gameInfo->IsLoaded());
    EXPECT_EQ(rig.gameInfo->Currency()->Gold().Value(), c.gold);
    // The restored backup and the copies kept aside are files too, so the work must be finished
    // before they are looked at.
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    const auto backupAfter = ReadRecord(kBackup);
    ASSERT_TRUE(backupAfter.has_value());
    // When both fail, the game runs with 30 gold while the backup file still holds the player's
    // 400: the starting record does not replace it.
    EXPECT_EQ(backupAfter->Currency.Gold.ToDouble(), c.backupAfter);
    EXPECT_EQ(CountFilesStartingWith(std::string(kMain) + ".broken-"), c.brokenMain);
    EXPECT_EQ(CountFilesStartingWith(std::string(kBackup) + ".broken-"), c.brokenBackup);
}

// The last argument turns the case's name into part of the test's name. GoogleTest accepts
// letters, digits and underscores there, so the names have no spaces, and each must be different.
INSTANTIATE_TEST_SUITE_P(
    Cases, MobileDriverFailingLocal,
    testing::Values(
        // Main is chosen (newer save of the same game) and rewrites the backup before its build fails.
        FailingLocalCase{"NewerMainFails", true, false, "a", 0, 400, 400, 1, 0},
        // Main is chosen (another game, further on) over the backup's game.
        FailingLocalCase{"FurtherMainFails", true, false, "b", 3, 400, 400, 1, 0},
        // Both fail: a new game; each file kept once, the backup's as it was read.
        FailingLocalCase{"BothFail", true, true, "a", 0, 30, 400, 1, 1}),
    [](const testing::TestParamInfo<FailingLocalCase>& info) { return std::string(info.param.name); });

// A broken asset is not the record's fault, so trying the other copy would not help. The load
// stops with an error, marks no file as broken and does not fall back to a new game, which could
// later be saved over the player's progress.
TEST_F(MobileDriver, ABrokenAssetLeavesBothFilesAsTheyAreAndStartsNoGame) {
    const Pelm::ScopedConnection brokenAsset = FailBuildsOfMarkedRecords();
    GameInfoStateData main = Played("a", 20, 900);
    main.Settings.FPS = kBrokenAssetFps;
    GameInfoStateData backup = Played("a", 10, 400);
    backup.Settings.FPS = kBrokenAssetFps;
    WriteRecord(kMain, main);
    WriteRecord(kBackup, backup);
    Engine::LogCapture log;
    Rig rig = Build(std::make_unique<ScriptedCloud>(SaveLoadState::AuthenticationError, ""));
    rig.driver->LoadData();
    // The model never loads here, so this runs through all 40 frames and gives a wrongly started
    // game time to appear.
    UntilLoaded(*rig.gameInfo);
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    EXPECT_FALSE(rig.gameInfo->IsLoaded());
    // The driver must not stay in its loading state after giving up.
    EXPECT_FALSE(rig.driver->IsLoading());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "a game asset is broken"));
    // The load's rewrite of the backup with main is the only write: both still hold the player's game.
    EXPECT_EQ(ReadRecord(kMain)->Currency.Gold.ToDouble(), 900);
    EXPECT_EQ(ReadRecord(kBackup)->Currency.Gold.ToDouble(), 900);
    EXPECT_EQ(CountFilesStartingWith(std::string(kMain) + ".broken-"), 0);
    EXPECT_EQ(CountFilesStartingWith(std::string(kBackup) + ".broken-"), 0);
}

TEST_F(MobileDriver, ASecondLoadWhileOneRunsIsIgnored) {
    // With the sign-in unanswered the first load is still waiting, so the second call is certain
    // to meet a load in progress.
    Rig rig = Build(std::make_unique<ScriptedCloud>(SaveLoadState::AuthenticationError, ""), false);
    rig.driver->LoadData();
    Engine::LogCapture log;
    rig.driver->LoadData();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "a load is already under way"));
    servicesObject_->SetActive(true);
    // Quarter-second frames, because the driver notices the answer at its next check, up to a
    // second later.
    UntilLoaded(*rig.gameInfo, 0.25);
    ASSERT_TRUE(rig.gameInfo->IsLoaded());
    EXPECT_EQ(rig.cloud->loads, 1);
    // A call after the load has finished must not ask the cloud again, so the count stays at one.
    rig.driver->LoadData();  // loaded: nothing more happens
    Frames(2);
    EXPECT_EQ(rig.cloud->loads, 1);
}

TEST_F(MobileDriver, EverySaveGoesToTheCloudAsPlainTextAndThenToBothFiles) {
    Rig rig = Build(std::make_unique<ScriptedCloud>(SaveLoadState::AuthenticationError, ""));
    // Saving before the load could put an unloaded game over the player's files, so the driver
    // drops the call for the cloud and for the files alike.
    rig.driver->Save(Played("a", 1));  // before the load: nothing is written anywhere
    EXPECT_TRUE(rig.cloud->saves.empty());
    EXPECT_FALSE(ReadRecord(kMain).has_value());

    rig.driver->LoadData();
    UntilLoaded(*rig.gameInfo);
    ASSERT_TRUE(rig.gameInfo->IsLoaded());
    // 30 starting gold plus 70 gives the 100 expected in all three places below.
    rig.gameInfo->Currency()->Gold().Add(70);
    rig.savingGame->Save(false);  // the cloud flag is not looked at
    Frames(1);
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    // Exactly one: the save before the load was dropped, and the starting record written during
    // the load went to the backup without going to the cloud.
    ASSERT_EQ(rig.cloud->saves.size(), 1u);
    // Parsed without decrypting, which shows that the cloud receives plain JSON.
    const auto cloud = Engine::FromJsonText<GameInfoStateData>(rig.cloud->saves[0]);
    EXPECT_EQ(cloud.Currency.Gold.ToDouble(), 100);
    const auto main = ReadRecord(kMain);
    const auto backup = ReadRecord(kBackup);
    ASSERT_TRUE(main && backup);
    // The cloud store answered this save with an authentication error, and the local files were
    // written all the same.
    EXPECT_EQ(main->Currency.Gold.ToDouble(), 100);
    EXPECT_EQ(backup->Currency.Gold.ToDouble(), 100);
}

}  // namespace
