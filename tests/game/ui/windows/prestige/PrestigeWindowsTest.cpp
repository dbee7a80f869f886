// The prestige window, the reset choice and the loading window driven through presses: the take
// button is on only while the current level is below the accumulated one, each of the choices runs
// one switch through the transition scene and back with its state, a short gem balance spends
// nothing and starts nothing, the loading text runs 0 to 50 to 100, and nothing started during a
// switch starts another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "framework/init/Initializer.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/services/ads/DisabledAds.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/state/GameInfoInitializer.h"
#include "game/scenes/PrestigeWindowsScene.h"
#include "game/scenes/SceneSettings.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/prestige/IslandProgressWindow.h"
#include "game/ui/windows/prestige/LoadingWindow.h"
#include "game/ui/windows/prestige/PrestigeWindow.h"
#include "support/Tap.h"

namespace {

using Engine::GameObject;
using Pelm::Initialization::Initializer;
using Pelm::UI::Windows::Window;

// A component of the game scene that the switch must tear down, counting its tear-downs.
class CountingTearDown : public Engine::Behaviour, public Pelm::Initialization::IDestroyable {
public:
    void Destroy() override { ++*count; }
    int* count = nullptr;
};

class PrestigeWindowsTest : public IsleTest::WindowTest {
protected:
    void Start(int level, int accumulated, int gems = 0) {
        Game::Data::GameInfoStateData record = Played("prestige", 1, kGold, accumulated);
        record.Island.Prestige.Level = level;
        record.Currency.Gems = gems;
        StartGame(record);
        // The model outlives the game scene, as the game's run-long root does.
        Engine::Object::DontDestroyOnLoad(Model().gameObject());
        windows = Game::Scenes::BuildPrestigeWindows(canvas, start);
        GameObject* startObject = GameObject::Create("Initializer");
        auto* tearDown = startObject->AddComponent<CountingTearDown>();
        tearDown->count = &tearDowns;
        start.Destroyable.push_back(tearDown);
        initializer = startObject->AddComponent<Initializer>();
        initializer->SetDestroyableComponents(start.Destroyable);
        windows.loading->SetInitializer(initializer);
        RunStart();
        loaded_ = Model().Loaded().Subscribe([this] { ++loadedCount; });
        scenes_ = Engine::SceneManager::SceneLoaded().Subscribe([this](Engine::Scene*) { ++sceneLoads; });

        // The transition scene stands empty; the game scene starts its own initializer once built.
        Engine::SceneManager::RegisterScene(Game::Scenes::TransitionScene, "Transition", [this] {
            ++transitionBuilds;
            GameObject::Create("Transition");
        });
        Engine::SceneManager::RegisterScene(Game::Scenes::GameScene, "Game", [this] {
            ++gameBuilds;
            GameObject* object = GameObject::Create("Initializer");
            auto* next = object->AddComponent<Initializer>();
            object->AddComponent<Game::Core::GameInfoInitializer>()->SetInitializer(next);
        });
        initialized_ = Initializer::Initialized().Subscribe([this] { ++initializedCount; });
    }

    Game::Prestige& ThePrestige() { return Model().Island()->Prestige(); }
    GameObject* Choice(const std::string& path) { return Part(windows.choice->gameObject(), "Panel/" + path); }
    Engine::UI::Button* TakeButton() { return ButtonOf(windows.prestige->gameObject(), "Panel/Take"); }
    std::string Percent() { return PartOf<Engine::UI::Text>(windows.loading->gameObject(), "Bar/Percent")->text(); }

    // The prestige window by its button on the canvas, then the take button.
    void OpenChoice() {
        Press(windows.open);
        Settle();
        ASSERT_EQ(windows.prestige->State(), Window::StateWindow::Open);
        Press(TakeButton());
        Settle();
        ASSERT_EQ(windows.choice->State(), Window::StateWindow::Open);
    }

    // Frames until the switch has ended (its carrier gone), noting each new loading text on the way.
    std::vector<std::string> FinishSwitch(const Engine::Ref<GameObject>& carrier) {
        std::vector<std::string> texts;
        const Engine::Ref<Game::UI::LoadingWindow> loading(windows.loading);
        for (int i = 0; i < 200 && carrier; ++i) {
            if (loading && loading->gameObject()->activeSelf()) {
                const std::string text = PartOf<Engine::UI::Text>(loading->gameObject(), "Bar/Percent")->text();
                if (texts.empty() || texts.back() != text) texts.push_back(text);
            }
            Frames(1);
        }
        return texts;
    }

    // One switch ran, through both scenes, with its tear-down, one prestige and the carrier gone.
    void ExpectOneSwitch(const Engine::Ref<GameObject>& carrier) {
        EXPECT_FALSE(carrier);
        EXPECT_EQ(transitionBuilds, 1);
        EXPECT_EQ(gameBuilds, 1);
        EXPECT_EQ(sceneLoads, 2);
        EXPECT_EQ(tearDowns, 1);
        EXPECT_EQ(loadedCount, 1);
        EXPECT_EQ(initializedCount, 1);
        EXPECT_EQ(Engine::SceneManager::GetActiveScene()->buildIndex(), Game::Scenes::GameScene);
    }

    static constexpr double kGold = 5000;
    Game::Scenes::PrestigeWindows windows;
    Initializer* initializer = nullptr;
    int tearDowns = 0;
    int loadedCount = 0;
    int sceneLoads = 0;
    int transitionBuilds = 0;
    int gameBuilds = 0;
    int initializedCount = 0;

private:
    Pelm::ScopedConnection loaded_;
    Pelm::ScopedConnection scenes_;
    Pelm::ScopedConnection initialized_;
};

TEST_F(PrestigeWindowsTest, TheWindowShowsBothLevelsTheirMultipliersAndTheProgress) {
    Start(3, 5);
    Press(windows.open);
    Settle();
    auto text = [&](const std::string& path) {
        return TextOf(PartOf<Pelm::Localizations::FormattedLocalizedTmp>(windows.prestige->gameObject(), path));
    };
    auto multiplier = [](Game::PrestigeBooster& booster) {
        return "Sell prices ×" + Game::ScientificNotationExtension::ToScnString(booster.Booster().Value(), 2);
    };
    EXPECT_EQ(text("Panel/Current/Level"), "Current prestige: 3");
    EXPECT_EQ(text("Panel/Accumulated/Level"), "Prestige to take: 5");
    EXPECT_EQ(text("Panel/Current/BasePrice"), multiplier(ThePrestige().CurrentPrestige()));
    EXPECT_EQ(text("Panel/Accumulated/BasePrice"), multiplier(ThePrestige().AccumulatedPrestige()));
    EXPECT_NE(text("Panel/Current/BasePrice"), text("Panel/Accumulated/BasePrice"));
    auto* progress = PartOf<Engine::UI::Text>(windows.prestige->gameObject(), "Panel/Progress/Text");
    ASSERT_NE(progress, nullptr);
    Game::LongProgressValue& value = ThePrestige().Progress();
    auto progressText = [&] {
        return Game::ScientificNotationExtension::ToScnString(static_cast<double>(value.Current().Value()), 0) +
               "/" + Game::ScientificNotationExtension::ToScnString(static_cast<double>(value.Target().Value()), 0);
    };
    EXPECT_EQ(progress->text(), progressText());

    // Shown, the window follows the model.
    value.Add(7);
    ThePrestige().AccumulatedPrestige().Level().SetValue(6);
    Frames(1);
    EXPECT_EQ(progress->text(), progressText());
    EXPECT_EQ(text("Panel/Accumulated/Level"), "Prestige to take: 6");
    EXPECT_EQ(text("Panel/Accumulated/BasePrice"), multiplier(ThePrestige().AccumulatedPrestige()));
}

// Headless until the screens get their pixel tests: each panel keeps its parts inside and its
// buttons apart, and the loading window's bar and text stay on the screen.
TEST_F(PrestigeWindowsTest, TheScreensAreLaidOutOnThePhone) {
    Start(1, 2);
    OpenChoice();
    ExpectLaidOut(Part(windows.prestige->gameObject(), "Panel"));
    ExpectLaidOut(Part(windows.choice->gameObject(), "Panel"));
    windows.loading->Open();
    const Engine::Rect screen{0, 0, 1080, 1920};
    for (GameObject* object : IsleTest::WindowKit::ActiveDescendants(windows.loading->gameObject()))
        EXPECT_TRUE(IsleTest::WindowKit::Inside(IsleTest::WindowKit::ScreenRect(object), screen))
            << IsleTest::WindowKit::PathOf(object);
}

TEST_F(PrestigeWindowsTest, TheTakeButtonIsOnOnlyWhileTheCurrentLevelIsBelowTheAccumulatedOne) {
    Start(2, 2);
    Press(windows.open);
    Settle();
    struct Case {
        const char* name;
        int current, accumulated;
        bool on;
    };
    for (const Case& c : std::vector<Case>{{"equal", 2, 2, false},
                                           {"below", 2, 4, true},
                                           {"above", 6, 4, false},
                                           {"equal again", 4, 4, false},
                                           {"below by one", 4, 5, true}}) {
        SCOPED_TRACE(c.name);
        ThePrestige().AccumulatedPrestige().Level().SetValue(c.accumulated);
        ThePrestige().CurrentPrestige().Level().SetValue(c.current);
        Frames(1);
        auto* take = PartOf<Pelm::Switches::ButtonSwitch>(windows.prestige->gameObject(), "Panel/Take");
        EXPECT_EQ(take->IsOn(), c.on);
        EXPECT_EQ(TakeButton()->interactable(), c.on);
        Press(TakeButton());
        Settle();
        EXPECT_EQ(windows.choice->State() == Window::StateWindow::Open, c.on);
        // Called without the button (it is off then), the take still opens nothing unless below.
        windows.prestige->ReceivePrestige();
        Settle();
        EXPECT_EQ(windows.choice->State() == Window::StateWindow::Open, c.on);
        if (c.on) {
            windows.choice->Close();
            Settle();
        }
    }
    EXPECT_EQ(transitionBuilds, 0);
    EXPECT_EQ(loadedCount, 0);
}

TEST_F(PrestigeWindowsTest, TheFullResetIsFreeAndRunsOneSwitchThatShowsZeroFiftyAndOneHundred) {
    Start(1, 3, 40);
    OpenChoice();
    const Engine::Ref<GameObject> carrier(windows.loading->transform()->parent()->gameObject());
    Press(ButtonOf(Choice("FullReset"), "Free"));
    EXPECT_EQ(windows.choice->ChosenState(), Game::UI::IslandProgressWindow::FullResetState);
    EXPECT_TRUE(windows.loading->IsSwitching());
    EXPECT_EQ(windows.loading->State(), Window::StateWindow::Open);
    const std::vector<std::string> texts = FinishSwitch(carrier);
    // The transition scene's load fills half the bar as it goes; the text shows 50 once the game scene's
    // load starts and 100 once that one holds.
    EXPECT_EQ(texts, (std::vector<std::string>{"0%", "16%", "33%", "50%", "66%", "83%", "100%"}));
    ExpectOneSwitch(carrier);
    EXPECT_EQ(ThePrestige().CurrentPrestige().Level().Value(), 3);
    EXPECT_EQ(Model().Currency()->Gold().Value(), Game::GameCurrency::PrestigeGold);
    EXPECT_EQ(Model().Currency()->Gems().Value(), 40);
}

TEST_F(PrestigeWindowsTest, APartialResetPaidWithACouponRunsTheSwitchAsAWatchedAdWould) {
    Start(1, 2);
    Pelm::Ads::Disabling::DisabledAds* ads = Pelm::Ads::Disabling::DisabledAds::Instance();
    ASSERT_NE(ads, nullptr);
    ads->AdsCoupons().Add(1);
    OpenChoice();
    EXPECT_TRUE(Choice("PartialReset/Ad/Coupons")->activeSelf());
    const Engine::Ref<GameObject> carrier(windows.loading->transform()->parent()->gameObject());
    Press(ButtonOf(Choice("PartialReset"), "Ad"));  // the ad control raises Watched(false)
    EXPECT_EQ(ads->AdsCoupons().Value(), 0);
    EXPECT_EQ(windows.choice->ChosenState(), Game::UI::IslandProgressWindow::PartialResetState);
    FinishSwitch(carrier);
    ExpectOneSwitch(carrier);
    EXPECT_EQ(ThePrestige().CurrentPrestige().Level().Value(), 2);
    EXPECT_EQ(Model().Currency()->Gold().Value(), Game::GameCurrency::PrestigeGold);
}

TEST_F(PrestigeWindowsTest, NoResetCostsFiveHundredGemsAndKeepsTheGoldButRunsTheSameSwitch) {
    Start(1, 4, 650);
    OpenChoice();
    auto* gems = PartOf<Pelm::Common::Purchased::IntBuyButton>(Choice("NoReset"), "Gems");
    EXPECT_EQ(gems->Price(), 500);
    EXPECT_EQ(PartOf<Engine::UI::Text>(Choice("NoReset"), "Gems/Price")->text(), "500");
    const Engine::Ref<GameObject> carrier(windows.loading->transform()->parent()->gameObject());
    Press(ButtonOf(Choice("NoReset"), "Gems"));
    EXPECT_EQ(Model().Currency()->Gems().Value(), 150);
    EXPECT_EQ(windows.choice->ChosenState(), Game::UI::IslandProgressWindow::NoResetState);
    FinishSwitch(carrier);
    ExpectOneSwitch(carrier);
    EXPECT_EQ(ThePrestige().CurrentPrestige().Level().Value(), 4);
    EXPECT_EQ(Model().Currency()->Gold().Value(), kGold);
    EXPECT_EQ(Model().Currency()->Gems().Value(), 150);
}

TEST_F(PrestigeWindowsTest, TooFewGemsSpendNothingAndStartNoSwitch) {
    Start(1, 4, 499);
    OpenChoice();
    Press(ButtonOf(Choice("NoReset"), "Gems"));
    Settle();
    EXPECT_EQ(Model().Currency()->Gems().Value(), 499);
    EXPECT_EQ(windows.choice->ChosenState(), 0);
    EXPECT_FALSE(windows.loading->IsSwitching());
    EXPECT_EQ(windows.loading->State(), Window::StateWindow::Close);
    Frames(30);
    EXPECT_EQ(sceneLoads, 0);
    EXPECT_EQ(loadedCount, 0);
    EXPECT_EQ(ThePrestige().CurrentPrestige().Level().Value(), 1);
}

TEST_F(PrestigeWindowsTest, NeitherASecondChoiceNorASecondOpeningDuringTheSwitchStartsAnother) {
    Start(1, 3, 900);
    Pelm::Ads::Disabling::DisabledAds::Instance()->AdsCoupons().Add(1);
    OpenChoice();
    const Engine::Ref<GameObject> carrier(windows.loading->transform()->parent()->gameObject());
    const Engine::Ref<GameObject> gemObject(Choice("NoReset/Gems"));
    const Engine::Ref<GameObject> adObject(Choice("PartialReset/Ad"));
    Engine::UI::Button* freeReset = ButtonOf(Choice("FullReset"), "Free");
    Press(freeReset);
    ASSERT_TRUE(windows.loading->IsSwitching());

    // A choice that still arrives, and the loading window opened or reported open again, change nothing.
    const std::string shown = Percent();
    freeReset->Click();
    windows.loading->Open();
    EXPECT_EQ(Percent(), shown);  // the bar is not set back
    windows.loading->OnOpened();
    windows.loading->SwitchScenes(Game::UI::IslandProgressWindow::NoResetState);
    EXPECT_EQ(windows.choice->ChosenState(), Game::UI::IslandProgressWindow::FullResetState);

    // The loading window covers the choice: presses where its buttons are reach nothing under it.
    for (const Engine::Ref<GameObject>& object : {gemObject, adObject}) {
        ASSERT_TRUE(object);  // the game scene still stands while the transition scene loads
        IsleTest::Tap(object.get());
        EXPECT_EQ(Model().Currency()->Gems().Value(), 900);
        EXPECT_EQ(Pelm::Ads::Disabling::DisabledAds::Instance()->AdsCoupons().Value(), 1);
    }

    FinishSwitch(carrier);
    ExpectOneSwitch(carrier);
    EXPECT_EQ(ThePrestige().CurrentPrestige().Level().Value(), 3);
    EXPECT_EQ(Model().Currency()->Gold().Value(), Game::GameCurrency::PrestigeGold);  // the first choice's reset
    EXPECT_EQ(Model().Currency()->Gems().Value(), 900);
}

}  // namespace
