/*
 * Builds a GameInfo from saved records and reads the model back. Init spreads the build over
 * several frames and ends it with the Loaded event, while InitData has the model loaded when it
 * returns; GetStateData then turns the model into a record again. The other tests cover calls that
 * must not build, a build that throws, the bonus wiring a model sets up and takes out, and the
 * prestige reset. Most of them share a fixture that boots the services but leaves it to the test
 * to supply the record.
 */
#include "game/model/state/GameInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Debug.h"
#include "framework/boosters/Booster.h"
#include "game/model/ModelFixture.h"
#include "game/model/economy/rewards/GlobalBonusesDispatcher.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/saving/StartingSavedData.h"
#include "game/model/state/OfflineEarnings.h"
#include "game/model/state/Session.h"
#include "game/model/state/SystemInfo.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace {

using Game::Data::GameInfoStateData;

// After SetUp the model exists but holds no data: a test must call Init or InitData before it
// touches a part such as Currency.
class GameInfoBuild : public IsleTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        boot = StartBoot(false);
    }
    Boot boot;
};

// The build takes nine frames after Init: currency is there after the first, UISettings by the
// eighth, and Loaded comes with the ninth.
TEST_F(GameInfoBuild, GroupsRunOneFrameApartAndLoadedComesWithTheLast) {
    int loaded = 0;
    Pelm::ScopedConnection c = boot.gameInfo->Loaded().Subscribe([&] { ++loaded; });
    boot.gameInfo->Init(Game::Core::Saving::StartingSavedData().GetData());
    // The first group runs at once: settings, system, session and tutorial.
    EXPECT_NE(boot.gameInfo->SystemInfo(), nullptr);
    EXPECT_NE(boot.gameInfo->Session(), nullptr);
    // A part whose group has not run yet reads as null, which is how the test tells the groups
    // apart.
    EXPECT_EQ(boot.gameInfo->Currency(), nullptr);
    EXPECT_TRUE(boot.gameInfo->IsBuilding());
    Frames(1);
    EXPECT_NE(boot.gameInfo->Currency(), nullptr);
    EXPECT_EQ(boot.gameInfo->OfflineEarnings(), nullptr);
    // Eight frames have now passed. Every part checked here exists, yet IsLoaded must stay false
    // until the ninth, so a non-null part is no proof that the model is ready.
    Frames(7);
    EXPECT_NE(boot.gameInfo->UISettings(), nullptr);
    EXPECT_FALSE(boot.gameInfo->IsLoaded());
    Frames(1);
    EXPECT_TRUE(boot.gameInfo->IsLoaded());
    EXPECT_FALSE(boot.gameInfo->IsBuilding());
    EXPECT_EQ(loaded, 1);
}

// The starting record is marked new and has uninitialised settings; the first record read back
// from the model has both put right, while the Guid stays the same.
TEST_F(GameInfoBuild, StartingRecordGivesAPlayableGameWithThirtyGold) {
    const GameInfoStateData start = Game::Core::Saving::StartingSavedData().GetData();
    boot.gameInfo->InitData(start);
    ASSERT_TRUE(boot.gameInfo->IsLoaded());
    EXPECT_EQ(boot.gameInfo->Currency()->Gold().Value(), 30);
    EXPECT_TRUE(boot.settings->IsMusicOn());  // an uninitialised settings record gives the defaults
    const GameInfoStateData first = boot.gameInfo->GetStateData();
    EXPECT_FALSE(first.IsNew);
    EXPECT_EQ(first.SystemData.BundleVersionCode, 1);
    EXPECT_EQ(first.SystemData.Guid, start.SystemData.Guid);
    EXPECT_EQ(first.Currency.Gold.Mantissa, 30);
    EXPECT_TRUE(first.Settings.IsInitialized);
    // Exact equality works only while the clock stands still between GetStateData and this call.
    EXPECT_EQ(first.SystemData.DateSaved, Engine::Clock::Now().ToFileTime());
}

// The new Guid is made once and then kept by the model. Making it afresh in GetStateData would
// give the two calls below different texts.
TEST_F(GameInfoBuild, EmptyGuidGetsANewOneThatEveryLaterRecordCarries) {
    GameInfoStateData data = Played("", 1);
    boot.gameInfo->InitData(data);
    const std::string guid = boot.gameInfo->GetStateData().SystemData.Guid;
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_EQ(boot.gameInfo->GetStateData().SystemData.Guid, guid);
}

// A field that is dropped on the way into the model or out of it shows up here as a mismatch, so a
// new saved field should get a line in both halves of this test.
TEST_F(GameInfoBuild, RecordRoundTripsThroughTheModel) {
    GameInfoStateData data = Played("guid-1", 5);
    data.SystemData.IsGameRated = true;
    data.SystemData.FPS = 30;
    // Answered, but declined. The two flags differ, so swapping them would be noticed.
    data.SystemData.GdprState = {true, false};
    data.StateTutorial.IsTutorialCompleted = true;
    data.Currency.Gems = 7;
    data.Currency.Managers = 3;
    data.Currency.Influence = Game::Data::ScientificNotationData(2.5e20);
    data.OfflineEarnings = {0.25, 60};
    data.UISettings.Multipliers.RareOreCrafting = 4;
    data.Session.IsCurrentSession = true;
    boot.gameInfo->InitData(data);
    const GameInfoStateData back = boot.gameInfo->GetStateData();
    EXPECT_EQ(back.SystemData.Guid, "guid-1");
    EXPECT_TRUE(back.SystemData.IsGameRated);
    EXPECT_EQ(back.SystemData.FPS, 30);
    EXPECT_TRUE(back.SystemData.GdprState.IsSelectedDone);
    EXPECT_FALSE(back.SystemData.GdprState.IsAgree);
    EXPECT_TRUE(back.StateTutorial.IsTutorialCompleted);
    EXPECT_EQ(back.Currency.Gems, 7);
    EXPECT_EQ(back.Currency.Managers, 3);
    EXPECT_EQ(back.Currency.Gold.Mantissa, 100);
    EXPECT_DOUBLE_EQ(back.Currency.Influence.ToDouble(), 2.5e20);
    // The saved bonus goes back, not the totals with the base rules added, which would be 0.75 and
    // 14460. Saving totals would add the base again on each load.
    EXPECT_EQ(back.OfflineEarnings.Multiplier, 0.25);
    EXPECT_EQ(back.OfflineEarnings.Time, 60);
    EXPECT_EQ(back.UISettings.Multipliers.RareOreCrafting, 4);
    EXPECT_TRUE(back.Session.IsCurrentSession);
    // The frame rate in Settings is a separate field from SystemData.FPS, which was set to 30
    // above.
    EXPECT_EQ(back.Settings.FPS, 60);
}

// Twelve frames are more than the nine a build needs, so a second build started by mistake would
// have finished and left 5 gold.
TEST_F(GameInfoBuild, InitOnceLoadedLeavesTheModelAlone) {
    boot.gameInfo->InitData(Played("first", 1, 100));
    boot.gameInfo->Init(Played("second", 1, 5));
    Frames(12);
    EXPECT_EQ(boot.gameInfo->Currency()->Gold().Value(), 100);
    EXPECT_EQ(boot.gameInfo->SystemInfo()->Guid, "first");
}

// The second record arrives two frames into the build. It is dropped, not queued: once loading is
// done the model still holds the first record's gold and Guid.
TEST_F(GameInfoBuild, SecondInitDuringTheBuildIsIgnoredWithAWarning) {
    Engine::LogCapture log;
    boot.gameInfo->Init(Played("first", 1, 100));
    Frames(2);
    boot.gameInfo->Init(Played("second", 1, 5));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "being built"));
    FramesUntilLoaded(*boot.gameInfo);
    EXPECT_EQ(boot.gameInfo->Currency()->Gold().Value(), 100);
    EXPECT_EQ(boot.gameInfo->SystemInfo()->Guid, "first");
}

// Both calls need a finished model and throw rather than work on parts that are still null.
TEST_F(GameInfoBuild, ModelIsOnlyReadOnceLoaded) {
    EXPECT_THROW(boot.gameInfo->GetStateData(), std::logic_error);
    EXPECT_THROW(boot.gameInfo->AccruePrestige(1), std::logic_error);
}

// A record carrying kUnbuildableFps makes the build throw while the returned connection is alive.
// The exception does not leave Init: it turns into one BuildFailed event and a logged error.
TEST_F(GameInfoBuild, RecordThatMakesTheBuildThrowLeavesItUnbuiltAndSaysSo) {
    const Pelm::ScopedConnection failing = FailBuildsOfMarkedRecords();
    int failed = 0;
    Pelm::ScopedConnection c = boot.gameInfo->BuildFailed().Subscribe([&] { ++failed; });
    Engine::LogCapture log;
    GameInfoStateData bad = Played("bad", 1);
    bad.Settings.FPS = kUnbuildableFps;
    boot.gameInfo->Init(bad);
    // No frame has run since Init, so the failure was reported within the call itself.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "cannot build this record"));
    EXPECT_FALSE(boot.gameInfo->IsBuilding());
    EXPECT_EQ(boot.gameInfo->SystemInfo(), nullptr);
    // The instance slot keeps the first currency registered, so one left over from a failed build
    // would keep out the currency of the next model, which is checked at the end.
    EXPECT_EQ(Game::GameCurrency::Instance(), nullptr);
    // Another record builds as usual.
    boot.gameInfo->Init(Played("good", 1, 42));
    FramesUntilLoaded(*boot.gameInfo);
    EXPECT_EQ(boot.gameInfo->Currency()->Gold().Value(), 42);
    EXPECT_EQ(Game::GameCurrency::Instance(), boot.gameInfo->Currency());
}

// Follows two boosters from the global groups to the places that use them, then destroys the model
// and checks that the staff profit group is back at its base.
TEST_F(GameInfoBuild, TheEndOfTheBuildWiresTheGlobalBonusesAndTheModelsEndTakesThemOut) {
    using Game::Core::GlobalBonuses;
    using Game::Core::Distributors::GlobalBonusesDispatcher;
    boot.gameInfo->InitData(Played("g", 1));
    ASSERT_TRUE(boot.gameInfo->IsLoaded());
    EXPECT_TRUE(GlobalBonusesDispatcher::IsDistributed());

    Game::Booster faster(0.5, true);
    GlobalBonuses::AddFoldingBooster(Game::BonusType::MasterProfit, faster);
    Game::Booster longerOffline(600, true);
    GlobalBonuses::AddFoldingBooster(Game::BonusType::OfflineEarningsTime, longerOffline);
    // The readings go into locals because the model is destroyed before they are checked.
    const double offlineTime = boot.gameInfo->OfflineEarnings()->TempBonusTime().Value();
    const double profitWired = Game::ActiveFactoryManager::ProfitBonus().Value();

    // The staff profit group outlives the model: the model's end must take the wiring out of it.
    Engine::Object::Destroy(boot.gameInfo->gameObject());
    // The destroyed object gets one frame to go away before the static state is read again.
    Frames(1);
    const double profitAfter = Game::ActiveFactoryManager::ProfitBonus().Value();
    const bool distributedAfter = GlobalBonusesDispatcher::IsDistributed();
    GlobalBonuses::RemoveFoldingBooster(Game::BonusType::OfflineEarningsTime, longerOffline);
    GlobalBonuses::RemoveFoldingBooster(Game::BonusType::MasterProfit, faster);

    EXPECT_DOUBLE_EQ(offlineTime, 600);
    // The staff group starts from 1 and the wired master profit group adds 0.5. Without the wiring
    // it reads 1 again, as the next check expects.
    EXPECT_DOUBLE_EQ(profitWired, 1.5);
    EXPECT_DOUBLE_EQ(profitAfter, 1);
    EXPECT_FALSE(distributedAfter);  // a later model wires again
}

using GameInfoAlone = IsleTest::ModelTest;

// Here no GameSettings object is created. Init must log an error that names it and return with
// nothing begun, so no part exists and no build is pending.
TEST_F(GameInfoAlone, WithoutGameSettingsNothingIsBuilt) {
    auto* gameInfo = Engine::GameObject::Create("GameInfo")->AddComponent<Game::GameInfo>();
    Engine::LogCapture log;
    gameInfo->Init(Played("g", 1));
    EXPECT_FALSE(gameInfo->IsBuilding());
    EXPECT_EQ(gameInfo->SystemInfo(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "GameSettings"));
}

// The state handed to AccruePrestige and the gold expected afterwards, for a model that starts
// with 1000.
struct PrestigeCase {
    int state;
    double gold;
};

// Inherits the booted model from GameInfoBuild, so each parameter runs on a fresh one.
class GameInfoPrestige : public GameInfoBuild, public ::testing::WithParamInterface<PrestigeCase> {};

// Gems survive in each case and a save is requested even when the gold is left alone; only the
// gold depends on the state.
TEST_P(GameInfoPrestige, ResetSetsGoldRaisesLoadedAndRequestsASave) {
    GameInfoStateData data = Played("g", 1, 1000);
    data.Currency.Gems = 9;
    boot.gameInfo->InitData(data);
    int loaded = 0;
    // Subscribed after InitData, so the count of 1 below is the Loaded raised by the prestige and
    // not the one from the first load.
    Pelm::ScopedConnection c = boot.gameInfo->Loaded().Subscribe([&] { ++loaded; });
    boot.gameInfo->AccruePrestige(GetParam().state);
    EXPECT_EQ(boot.gameInfo->Currency()->Gold().Value(), GetParam().gold);
    EXPECT_EQ(boot.gameInfo->Currency()->Gems().Value(), 9);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(boot.gameInfo->Session()->IsCurrentSession());
    EXPECT_TRUE(boot.savingGame->IsSavingRequired());
    // The requested save is a local one, without a cloud sync.
    EXPECT_FALSE(boot.savingGame->IsCloudSync());
}

// State 3 keeps the 1000 gold; states 2, 1 and 0 replace it with 15, the amount
// GameCurrency::SetPrestigeValue sets.
INSTANTIATE_TEST_SUITE_P(States, GameInfoPrestige,
                         ::testing::Values(PrestigeCase{3, 1000}, PrestigeCase{2, 15}, PrestigeCase{1, 15},
                                           PrestigeCase{0, 15}));

}  // namespace
