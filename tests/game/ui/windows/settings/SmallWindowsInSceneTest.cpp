// The inspiration and settings windows in the live game scene: their open buttons in the HUD's left
// column open them and hide the bars, and the scene's canvas is fitted to the screen's shape.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/fitting/Container.h"
#include "game/ui/windows/bonuscode/BonusCodeWindow.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "game/ui/windows/help/HelpGameWindow.h"
#include "game/ui/windows/inspirations/InspirationWindow.h"
#include "game/ui/windows/rating/RateGameWindow.h"
#include "game/ui/windows/settings/SettingsWindow.h"

namespace {

class SmallWindowsInScene : public IsleTest::FactoryWindowTest {
protected:
    void SetUp() override {
        FactoryWindowTest::SetUp();
        Start();
        hud = FindUnder(Engine::FindObjectOfType<Game::TapOnButton>()->gameObject(), "Hud");
        ASSERT_NE(hud, nullptr);
        Settle();
    }
    float BarsAlpha() const { return FindUnder(hud, "Bars")->GetComponent<Engine::UI::CanvasGroup>()->alpha(); }

    Engine::GameObject* hud = nullptr;
};

TEST_F(SmallWindowsInScene, TheLeftColumnsButtonsOpenTheirWindowsOverTheHiddenBars) {
    struct Case {
        std::string button;
        Pelm::UI::Windows::Window* window;
    };
    for (const Case& c : {Case{"OpenInspirations", OnCanvas<Game::UI::Windows::Inspirations::InspirationWindow>()},
                          Case{"OpenSettings", OnCanvas<Game::UI::Windows::Settings::SettingsWindow>()}}) {
        ASSERT_NE(c.window, nullptr) << c.button;
        ASSERT_NE(FindUnder(hud, "LeftButtons/" + c.button), nullptr) << c.button;
        EXPECT_EQ(BarsAlpha(), 1.0f) << c.button;
        PressUnder(hud, "LeftButtons/" + c.button);
        Settle();
        EXPECT_TRUE(c.window->gameObject()->activeInHierarchy()) << c.button;
        EXPECT_EQ(BarsAlpha(), 0.0f) << c.button;
        c.window->Close();
        Settle();
    }
}

TEST_F(SmallWindowsInScene, TheSceneHoldsItsSmallWindowsAndOneContainer) {
    EXPECT_NE(OnCanvas<Game::UI::Windows::BonusCodes::BonusCodeWindow>(), nullptr);
    EXPECT_NE(OnCanvas<Game::UI::Windows::Rating::RateGameWindow>(), nullptr);
    EXPECT_NE(OnCanvas<Game::UI::Windows::Help::HelpGameWindow>(), nullptr);
    EXPECT_NE(Game::UI::Fitting::Container::Instance(), nullptr);
    // A phone held upright is at the narrow end of the match.
    auto* canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
    EXPECT_NEAR(canvas->GetComponent<Engine::UI::CanvasScaler>()->matchWidthOrHeight(), 0.35f, 1e-5f);
}

}  // namespace
