// A prestige played through the game's own scenes by presses: the prestige button on the canvas,
// the take button, then each of the choices (free, a watched ad, 500 gems). The game scene is built
// anew with the prestige applied once, the loading window goes, the new scene is live and the save
// brings the new state back in the next run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/services/ads/Advertisements.h"
#include "framework/services/ads/RewardAdsGroup.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LiveSceneFixture.h"
#include "game/ui/input/TapOnButton.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/prestige/IslandProgressWindow.h"
#include "game/ui/windows/prestige/LoadingWindow.h"
#include "game/ui/windows/prestige/PrestigeWindow.h"
#include "support/Tap.h"

namespace {

using Engine::GameObject;
using IsleTest::WindowKit::Descendant;

constexpr const char* kMain = "SavedGame.pelm";
constexpr double kGold = 5000;
constexpr int kGems = 620;

class PrestigePlayTest : public IsleTest::LiveSceneTest {
protected:
    void SetUp() override {
        LiveSceneTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
    }

    // A game at prestige 1 with 3 to take, started from the boot scene.
    void Start(const Game::Scenes::SceneSettings& settings) {
        Game::Data::GameInfoStateData record = Played("isle", 10, kGold, 3);
        record.Island.Prestige.Level = 1;
        record.Currency.Gems = kGems;
        // The training chain is over: with region 5 and its product open the prestige button shows.
        record.Island.Missions.TrainingMissions.LastCollectedMissionId = 1000;
        WriteRecord(kMain, record);
        Game::Scenes::RegisterScenes(settings);
        Engine::SceneManager::LoadScene(Game::Scenes::PreloadScene);
        ASSERT_TRUE(UntilLive());
        Game::IslandRegion& fifth = *Game::GameInfo::Instance()->Island()->Regions().GetItem(5);
        fifth.Open();
        fifth.Factory().Production().Product().Open();
        // The application brings the pointer's event system (the desktop window adds one); a test adds its own.
        Engine::Object::DontDestroyOnLoad(
            GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>()->gameObject());
    }

    static GameObject* Canvas() {
        auto* canvas = Engine::FindObjectOfType<Game::TapOnButton>();
        return canvas ? canvas->gameObject() : nullptr;
    }
    static void Press(GameObject* root, const std::string& path) {
        GameObject* object = Descendant(root, path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        IsleTest::WindowKit::PressCentre(object, path);
        Frames(70);  // the window animations
    }
    // The loading windows of the world, shown or not.
    static std::vector<Game::UI::LoadingWindow*> LoadingWindows() {
        std::vector<Game::UI::LoadingWindow*> found;
        Engine::World::ForEachObject([&](GameObject* object) {
            if (object->IsDestroyPending()) return true;
            if (auto* window = object->GetComponent<Game::UI::LoadingWindow>()) found.push_back(window);
            return true;
        });
        return found;
    }
};

TEST_F(PrestigePlayTest, EachChoiceRebuildsTheSceneWithThePrestigeAppliedOnceAndTheSaveBringsItBack) {
    struct Case {
        const char* name;
        const char* button;  // under the choice window's panel
        double gold;         // after the prestige
        int gems;
        int state;
    };
    const Game::Scenes::SceneSettings settings = [] {
        Game::Scenes::SceneSettings s;
        s.AdBehaviour = Engine::AdMediationBehaviour{Engine::AdMediationMode::ReadyAfterDelay, 1.0};
        return s;
    }();
    for (const Case& c : std::vector<Case>{
             {"full reset", "FullReset/Free", Game::GameCurrency::PrestigeGold, kGems, 1},
             {"partial reset after a watched ad", "PartialReset/Ad", Game::GameCurrency::PrestigeGold, kGems, 2},
             {"no reset for gems", "NoReset/Gems", kGold, kGems - 500, 3}}) {
        SCOPED_TRACE(c.name);
        Start(settings);
        Game::GameInfo* gameInfo = Game::GameInfo::Instance();
        Game::Prestige& prestige = gameInfo->Island()->Prestige();
        int loaded = 0;
        const Pelm::ScopedConnection onLoaded = gameInfo->Loaded().Subscribe([&] { ++loaded; });
        int scenes = 0;
        const Pelm::ScopedConnection onScene =
            Engine::SceneManager::SceneLoaded().Subscribe([&](Engine::Scene*) { ++scenes; });
        const bool ad = c.state == Game::UI::IslandProgressWindow::PartialResetState;
        Pelm::Ads::RewardAdsGroup* rewardAds = Pelm::Ads::Advertisements::Instance()->RewardAds();
        if (ad) {
            Engine::AdMediation::AdvanceTimeForTests(1.0);  // the first video has loaded
            ASSERT_TRUE(FramesUntil([&] { return rewardAds->IsReadyRewardAds(); }));
        }

        GameObject* canvas = Canvas();
        ASSERT_NE(canvas, nullptr);
        ASSERT_EQ(LoadingWindows().size(), 1u);
        const Engine::Ref<Game::UI::LoadingWindow> loading(LoadingWindows().front());
        Press(canvas, "Hud/Buttons/OpenPrestige");
        Press(canvas, "PrestigeWindow/Panel/Take");
        auto* choice = Engine::FindObjectOfType<Game::UI::IslandProgressWindow>();
        ASSERT_NE(choice, nullptr);
        Press(choice->gameObject(), std::string("Panel/") + c.button);
        if (ad) {
            EXPECT_EQ(scenes, 0);  // nothing before the video has paid out
            Engine::AdMediation::AdvanceTimeForTests(1.0);
        }
        ASSERT_TRUE(FramesUntil([&] { return !loading && initializedCount >= 2; }));

        EXPECT_EQ(scenes, 2);  // the transition scene, then the game scene
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(prestige.CurrentPrestige().Level().Value(), 3);
        EXPECT_EQ(prestige.AccumulatedPrestige().Level().Value(), 3);
        EXPECT_EQ(gameInfo->Currency()->Gold().Value(), c.gold);
        EXPECT_EQ(gameInfo->Currency()->Gems().Value(), c.gems);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene()->buildIndex(), Game::Scenes::GameScene);
        ASSERT_EQ(LoadingWindows().size(), 1u);  // the new scene's own, hidden
        Game::UI::LoadingWindow* next = LoadingWindows().front();
        EXPECT_FALSE(next->gameObject()->activeSelf());
        EXPECT_FALSE(next->IsSwitching());

        // The new scene is live: its prestige window opens, with nothing left to take.
        Press(Canvas(), "Hud/Buttons/OpenPrestige");
        auto* window = Engine::FindObjectOfType<Game::UI::PrestigeWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->State(), Pelm::UI::Windows::Window::StateWindow::Open);
        auto* take = Descendant(window->gameObject(), "Panel/Take")->GetComponent<Engine::UI::Button>();
        EXPECT_FALSE(take->interactable());

        // The model asked for the save; the next run starts from it.
        Pelm::Saving::FileSaveLoad::WaitForIdle();
        const auto saved = ReadRecord(kMain);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->Island.Prestige.Level, 3);
        EXPECT_EQ(saved->Currency.Gold.ToDouble(), c.gold);
        Quit();
        Game::Scenes::RegisterScenes(settings);
        Engine::SceneManager::LoadScene(Game::Scenes::PreloadScene);
        ASSERT_TRUE(UntilLive());
        Game::GameInfo* again = Game::GameInfo::Instance();
        EXPECT_EQ(again->Island()->Prestige().CurrentPrestige().Level().Value(), 3);
        EXPECT_EQ(again->Currency()->Gold().Value(), c.gold);
        EXPECT_EQ(again->Currency()->Gems().Value(), c.gems);
        // The next case starts afresh, as a new install would.
        Quit();
        RemoveSaveFiles();
    }
}

TEST_F(PrestigePlayTest, TheCheckersOfASceneLeftByAPrestigeHearNoLaterLevelChange) {
    Start({});
    Game::Prestige& prestige = Game::GameInfo::Instance()->Island()->Prestige();
    GameObject* canvas = Canvas();
    ASSERT_NE(canvas, nullptr);
    // The first scene's talents switch still waits for the level to change; the prestige button shows.
    EXPECT_FALSE(Descendant(canvas, "Hud/Buttons/OpenTalents")->activeInHierarchy());
    const Engine::Ref<Game::UI::LoadingWindow> loading(LoadingWindows().front());
    Press(canvas, "Hud/Buttons/OpenPrestige");
    Press(canvas, "PrestigeWindow/Panel/Take");
    auto* choice = Engine::FindObjectOfType<Game::UI::IslandProgressWindow>();
    ASSERT_NE(choice, nullptr);
    Press(choice->gameObject(), "Panel/FullReset/Free");
    ASSERT_TRUE(FramesUntil([&] { return !loading && initializedCount >= 2; }));
    ASSERT_EQ(prestige.CurrentPrestige().Level().Value(), 3);

    // The level rises again with only the new scene's checkers left to hear it.
    prestige.CurrentPrestige().Level().Upgrade(1);
    Frames(2);
    EXPECT_EQ(prestige.CurrentPrestige().Level().Value(), 4);
    EXPECT_TRUE(Descendant(Canvas(), "Hud/Buttons/OpenTalents")->activeInHierarchy());
    EXPECT_TRUE(Descendant(Canvas(), "Hud/Buttons/OpenPrestige")->activeInHierarchy());
}

}  // namespace
