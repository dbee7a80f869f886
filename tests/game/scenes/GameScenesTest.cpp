// The game as it starts: the preload scene boots the model through the phone's
// save driver and hands over to a live game scene; the savers keep the files
// current; a rewarded video's pay-out is saved; a prestige runs through the
// transition scene and back into a live game scene; the next run continues.
#include "game/scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/core/Resets.h"
#include "engine/data/FileIO.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/audio/Audio.h"
#include "framework/audio/Music.h"
#include "framework/boosters/Booster.h"
#include "framework/common/Singleton.h"
#include "framework/init/Initializer.h"
#include "framework/localization/Localization.h"
#include "framework/services/Notification.h"
#include "framework/services/ads/Advertisements.h"
#include "framework/services/ads/DisabledAds.h"
#include "framework/services/playservices/GooglePlayServices.h"
#include "framework/services/purchasing/PelmIAPListener.h"
#include "framework/time/TimerTicker.h"
#include "framework/ui/consent/GdprSelectionPreloadHandler.h"
#include "framework/ui/windows/WindowActivity.h"
#include "game/model/ModelFixture.h"
#include "game/model/boot/PauseGame.h"
#include "game/model/boot/Preload.h"
#include "game/model/economy/distributors/BonusDistributor.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/researches/ProductResearchTimer.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/researches/ResearchQueue.h"
#include "game/model/economy/researches/ResearchQueueProduct.h"
#include "game/model/economy/rewards/GlobalBonusesDispatcher.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/saving/MobileSaveLoad.h"
#include "game/model/saving/SavingAfterChangeCurrency.h"
#include "game/model/saving/SavingAfterPurchase.h"
#include "game/model/saving/SavingAfterRewardAds.h"
#include "game/model/state/OfflineEarnings.h"
#include "game/model/state/SystemInfo.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/scenes/LiveSceneFixture.h"
#include "game/ui/input/TapOnButton.h"
#include "support/Tap.h"

namespace {

using Pelm::Initialization::Initializer;

constexpr const char* kMain = "SavedGame.pelm";
constexpr const char* kBackup = "SavedGame_backup.pelm";

class GameScenesTest : public IsleTest::LiveSceneTest {
protected:
    // One application start: the scenes registered and the preload scene loaded.
    void Start(const Game::Scenes::SceneSettings& settings = {}) {
        Game::Scenes::RegisterScenes(settings);
        Engine::SceneManager::LoadScene(Game::Scenes::PreloadScene);
    }
    static int ActiveScene() {
        Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        return scene ? scene->buildIndex() : -1;
    }
};

TEST_F(GameScenesTest, ThePreloadSceneBootsTheModelAndHandsOverToALiveGameScene) {
    Engine::LogCapture log;
    Start();
    ASSERT_TRUE(FramesUntil([] { return ActiveScene() == Game::Scenes::PreloadScene; }));
    auto* handler = Engine::FindObjectOfType<Pelm::Gdpr::GdprSelectionPreloadHandler>();
    ASSERT_NE(handler, nullptr);
    const Engine::Ref<Pelm::Gdpr::GdprSelectionPreloadHandler> handlerRef(handler);
    EXPECT_EQ(Engine::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    ASSERT_NE(gameInfo, nullptr);
    EXPECT_NE(dynamic_cast<MobilePlatform::Saving::MobileSaveLoad*>(Game::Core::Saving::SaveLoad::Instance()),
              nullptr);

    ASSERT_TRUE(FramesUntil([&] { return gameInfo->IsLoaded(); }));
    // The consent answer went to the hook, and the game scene is loading without asking for one.
    ASSERT_TRUE(handlerRef);
    ASSERT_EQ(handlerRef->State(), &gameInfo->SystemInfo()->GdprState);
    handlerRef->State()->SetState(true);  // what the consent window does on agree
    EXPECT_TRUE(gameInfo->GetStateData().SystemData.GdprState.IsSelectedDone);
    EXPECT_TRUE(gameInfo->GetStateData().SystemData.GdprState.IsAgree);
    EXPECT_TRUE(Pelm::Settings::GameSettings::Instance()->IsMobile());
    EXPECT_EQ(initializedCount, 0);

    ASSERT_TRUE(UntilLive());
    EXPECT_EQ(ActiveScene(), Game::Scenes::GameScene);
    EXPECT_EQ(initializedCount, 1);
    EXPECT_FALSE(handlerRef);  // the preload scene is gone
    EXPECT_EQ(Engine::FindObjectOfType<Common::Preload::PreloadWindow>(), nullptr);  // closed and destroyed
    EXPECT_EQ(Game::GameInfo::Instance(), gameInfo);                                 // the model lives on
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "MobileSaveLoad: starting a new game"));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);

    // Every saver and service of the run is there, once.
    EXPECT_NE(Engine::FindObjectOfType<Game::Saving::SavingAfterChangeCurrency>(), nullptr);
    EXPECT_NE(Engine::FindObjectOfType<Game::Saving::SavingAfterPurchase>(), nullptr);
    EXPECT_NE(Engine::FindObjectOfType<Game::Saving::SavingAfterRewardAds>(), nullptr);
    EXPECT_NE(Game::Core::Saving::SavingGame::Instance(), nullptr);
    EXPECT_NE(Game::PauseGame::Instance(), nullptr);
    EXPECT_NE(Pelm::Ads::Advertisements::Instance(), nullptr);
    EXPECT_NE(Pelm::Purchasing::PelmIAPListener::Instance(), nullptr);

    // The music waits for the player's first press.
    Pelm::Sound::Audio* audio = Pelm::Sound::Audio::Instance();
    ASSERT_TRUE(audio && audio->Music());
    EXPECT_FALSE(audio->Music()->IsInitialized());
    Engine::Input::PressMouseButton(0);
    Frames(1);
    Engine::Input::ReleaseMouseButton(0);
    EXPECT_TRUE(audio->Music()->IsInitialized());
}

TEST_F(GameScenesTest, TheLiveGameSavesAsItRunsAndAtQuitAndTheNextRunContinues) {
    Start();
    ASSERT_TRUE(UntilLive());
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    gameInfo->Currency()->Gold().Add(470);  // the currency saver asks for a write this frame
    Frames(1);
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    auto main = ReadRecord(kMain);
    ASSERT_TRUE(main.has_value());
    EXPECT_EQ(main->Currency.Gold.ToDouble(), 500);

    // The periodic saver writes the play time every 15 s.
    const std::int64_t played = main->SystemData.TotalPlayTime;
    Frames(16 * 4, 0.25);
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    main = ReadRecord(kMain);
    ASSERT_TRUE(main.has_value());
    EXPECT_GT(main->SystemData.TotalPlayTime, played);

    gameInfo->Currency()->Gems().Add(7);
    Quit();  // the final save
    const auto backup = ReadRecord(kBackup);
    ASSERT_TRUE(backup.has_value());
    EXPECT_EQ(backup->Currency.Gems, ReadRecord(kMain)->Currency.Gems);

    Engine::LogCapture log;
    Start();
    ASSERT_TRUE(UntilLive());
    EXPECT_EQ(Game::GameInfo::Instance()->Currency()->Gold().Value(), 500);
    EXPECT_EQ(Game::GameInfo::Instance()->Currency()->Gems().Value(), backup->Currency.Gems);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, std::string("MobileSaveLoad: continuing from ") + kMain));
}

TEST_F(GameScenesTest, TheLiveGameHasItsBonusesWiredItsResearchRunningAndItsRewardGranter) {
    Start();
    ASSERT_TRUE(UntilLive());
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    EXPECT_TRUE(Game::BonusDistributor::IsThrown());
    EXPECT_TRUE(Game::Core::Distributors::GlobalBonusesDispatcher::IsDistributed());

    // A bonus switched on now reaches its target through the wired global group.
    Game::Booster longerOffline(600, true);
    Game::Core::GlobalBonuses::AddFoldingBooster(Game::BonusType::OfflineEarningsTime, longerOffline);
    const double offlineTime = gameInfo->OfflineEarnings()->TempBonusTime().Value();
    Game::Core::GlobalBonuses::RemoveFoldingBooster(Game::BonusType::OfflineEarningsTime, longerOffline);
    EXPECT_DOUBLE_EQ(offlineTime, 600);
    EXPECT_DOUBLE_EQ(gameInfo->OfflineEarnings()->TempBonusTime().Value(), 0);

    // The scene's research clock pours points into the queue's target as frames pass.
    auto* timer = Engine::FindObjectOfType<Game::ProductResearchTimer>();
    ASSERT_NE(timer, nullptr);
    Game::ResearchQueue& queue = gameInfo->Island()->Research().ResearchQueue();
    ASSERT_NE(queue.Target(), nullptr);
    EXPECT_FALSE(timer->IsWaiting());
    Game::ResearchProcess& process = queue.Target()->ResearchProduct().ResearchProcess();
    const double before = process.ProgressValue().Current().Value();
    Frames(8, 0.25);
    EXPECT_GT(process.ProgressValue().Current().Value(), before);

    // The granter is there for orders and promo codes, and pays into the model.
    Game::Purchasing::RewardAccrual* granter = Game::Purchasing::RewardAccrual::Instance();
    ASSERT_NE(granter, nullptr);
    EXPECT_NE(granter->GoldProfitCalculator(), nullptr);
    const double gold = gameInfo->Currency()->Gold().Value();
    granter->Accrue(Game::RewardType::Gold, 25);
    EXPECT_DOUBLE_EQ(gameInfo->Currency()->Gold().Value(), gold + 25);
}

TEST_F(GameScenesTest, TheGameSceneStartedOnItsOwnBringsTheModelAndLoadsIt) {
    Game::Scenes::RegisterScenes({});
    Engine::SceneManager::LoadScene(Game::Scenes::GameScene);
    ASSERT_TRUE(UntilLive());
    ASSERT_NE(Game::GameInfo::Instance(), nullptr);
    EXPECT_TRUE(Game::GameInfo::Instance()->IsLoaded());
    EXPECT_EQ(ActiveScene(), Game::Scenes::GameScene);
}

TEST_F(GameScenesTest, APaidOutRewardedVideoIsSavedAtOnce) {
    Game::Scenes::SceneSettings settings;
    settings.AdBehaviour = Engine::AdMediationBehaviour{Engine::AdMediationMode::ReadyAfterDelay, 1.0};
    Start(settings);
    ASSERT_TRUE(UntilLive());
    Pelm::Ads::RewardAdsGroup* rewardAds = Pelm::Ads::Advertisements::Instance()->RewardAds();
    ASSERT_NE(rewardAds, nullptr);
    Engine::AdMediation::AdvanceTimeForTests(1.0);  // the first video has loaded
    ASSERT_TRUE(FramesUntil([&] { return rewardAds->IsReadyRewardAds(); }));

    Frames(1);
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    Engine::FileIO::Remove(DataPath(kMain));
    ASSERT_FALSE(ReadRecord(kMain).has_value());
    int rewards = 0;
    rewardAds->TryLoadingRewardAds([&] { ++rewards; });
    Engine::AdMediation::AdvanceTimeForTests(1.0);  // the video has played
    ASSERT_TRUE(FramesUntil([&] { return rewards == 1; }));
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    EXPECT_TRUE(ReadRecord(kMain).has_value());  // written in the frame of the pay-out
}

TEST_F(GameScenesTest, APrestigeRunsThroughTheTransitionSceneAndBackIntoALiveGame) {
    WriteRecord(kMain, Played("isle", 10, 5000));
    Start();
    ASSERT_TRUE(UntilLive());
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    ASSERT_EQ(gameInfo->Currency()->Gold().Value(), 5000);
    Initializer* initializer = Engine::FindObjectOfType<Initializer>();
    ASSERT_NE(initializer, nullptr);
    const Engine::Ref<Initializer> oldInitializer(initializer);

    // The transition scene loads with its activation held while the game scene is torn down.
    const std::shared_ptr<Engine::AsyncOperation> transition =
        Engine::SceneManager::LoadSceneAsync(Game::Scenes::TransitionScene);
    transition->SetAllowSceneActivation(false);
    ASSERT_TRUE(FramesUntil([&] { return transition->progress() >= 0.9f; }));
    initializer->Destroy();
    transition->SetAllowSceneActivation(true);
    ASSERT_TRUE(FramesUntil([&] { return transition->isDone(); }));
    EXPECT_EQ(ActiveScene(), Game::Scenes::TransitionScene);
    EXPECT_FALSE(oldInitializer);
    ASSERT_EQ(Game::GameInfo::Instance(), gameInfo);

    int loaded = 0;
    const Pelm::ScopedConnection onLoaded = gameInfo->Loaded().Subscribe([&] { ++loaded; });
    gameInfo->AccruePrestige(1);  // the full reset
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(gameInfo->Currency()->Gold().Value(), Game::GameCurrency::PrestigeGold);

    const std::shared_ptr<Engine::AsyncOperation> game =
        Engine::SceneManager::LoadSceneAsync(Game::Scenes::GameScene);
    game->SetAllowSceneActivation(false);
    ASSERT_TRUE(FramesUntil([&] { return game->progress() >= 0.9f; }));
    game->SetAllowSceneActivation(true);
    ASSERT_TRUE(UntilLive(2));
    EXPECT_EQ(ActiveScene(), Game::Scenes::GameScene);
    EXPECT_TRUE(gameInfo->IsLoaded());
    int models = 0;
    Engine::World::ForEachObject([&](Engine::GameObject* object) {
        if (object->GetComponent<Game::GameInfo>()) ++models;
        return true;
    });
    EXPECT_EQ(models, 1);  // one model, kept across both scene changes

    // The reset was saved, and the economy runs on in the new scene.
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    const auto main = ReadRecord(kMain);
    ASSERT_TRUE(main.has_value());
    EXPECT_EQ(main->Currency.Gold.ToDouble(), Game::GameCurrency::PrestigeGold);
    Frames(16 * 4, 0.25);
    EXPECT_TRUE(gameInfo->IsLoaded());
}

// What the sources played once, by source.
class OneShotOutput final : public Engine::AudioOutput {
public:
    using Log = std::vector<std::pair<const void*, std::string>>;
    explicit OneShotOutput(Log& log) : log_(log) {}
    void SourceChanged(const void*, const Engine::AudioVoice&) override {}
    void SourceOneShot(const void* source, std::shared_ptr<const Engine::AudioClip> clip) override {
        log_.emplace_back(source, clip->name());
    }
    void SourceGone(const void*) override {}
    void SetPaused(bool) override {}

private:
    Log& log_;
};

TEST_F(GameScenesTest, AButtonOnTheGameCanvasClicksWithTheShippedTapSound) {
    // The window brings the event system before the first scene, and keeps it.
    Engine::GameObject* events = Engine::GameObject::Create("EventSystem");
    Engine::Object::DontDestroyOnLoad(events);
    events->AddComponent<Engine::UI::EventSystem>();
    Start();
    ASSERT_TRUE(UntilLive());

    auto* tap = Engine::FindObjectOfType<Game::TapOnButton>();
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(tap->Clip());
    EXPECT_EQ(tap->Clip()->name(), "tap");
    EXPECT_NE(tap->Clip()->file().find("tap.ogg"), std::string::npos);
    // The audio's third source is its sound source; the first two play the music.
    Pelm::Sound::Audio* audio = Pelm::Sound::Audio::Instance();
    ASSERT_NE(audio, nullptr);
    const std::vector<Engine::AudioSource*> sources = audio->gameObject()->GetComponents<Engine::AudioSource>();
    ASSERT_EQ(sources.size(), 3u);

    Engine::GameObject* canvas = tap->gameObject();
    Engine::GameObject* button = Engine::GameObject::Create("Button", canvas->transform(), true);
    dynamic_cast<Engine::RectTransform*>(button->transform())->SetSizeDelta({300, 150});
    button->AddComponent<Engine::UI::Image>();
    button->AddComponent<Engine::UI::Button>();
    Frames(1);

    OneShotOutput::Log played;
    Engine::ScopedAudioOutput output(std::make_unique<OneShotOutput>(played));
    IsleTest::Tap(button);
    EXPECT_EQ(played, (OneShotOutput::Log{{sources[2], "tap"}}));

    played.clear();
    IsleTest::TapAt({1, 1});  // a corner of the screen, off the button
    EXPECT_TRUE(played.empty());

    audio->SetActiveSound(false);
    IsleTest::Tap(button);
    EXPECT_TRUE(played.empty());
}

}  // namespace
