// The small windows driven by presses: the rating with its one-time reward and its link, the
// settings window leading to the language, bonus-code, rating and help windows, the bonus-code
// results, and the fitting of the interface to the screen's shape.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Browser.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "framework/localization/Languages.h"
#include "framework/localization/Localization.h"
#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/SystemInfo.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/SmallWindowsScene.h"
#include "game/ui/fitting/AspectRatioStretching.h"
#include "game/ui/fitting/CanvasScalerApointer.h"
#include "game/ui/fitting/Container.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/bonuscode/BonusCodeWindow.h"
#include "game/ui/windows/help/HelpGameWindow.h"
#include "game/ui/windows/rating/RateGameWindow.h"
#include "game/ui/windows/settings/SettingsWindow.h"

namespace {

using Engine::GameObject;
using Game::UI::Fitting::AspectRatioStretching;
using Pelm::UI::Windows::Window;

// Presses the buttons of the rating, language, settings, help and bonus-code windows, and checks
// the texts, the rewards in the model, the links opened and the fitting to the screen. The fixture
// starts a game, builds a scene with these windows and keeps their pointers in one struct, which
// has to be filled again after a restart. Tests read gems and stock before acting and compare
// differences, so the starting amounts do not matter. The bonus-code fixture builds on this one,
// fixes the clock and reaches its window through the settings.
class SmallWindows : public IsleTest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Build();
    }
    // The order counts: the game is started first because the accrual takes its model, and
    // RunStart comes last, when the accrual and the windows both exist.
    void Build() {
        StartGame();
        // The promo codes hand their rewards to the accrual.
        GameObject::Create("RewardAccrual")->AddComponent<Game::Purchasing::RewardAccrual>()->SetGameInfo(&Model());
        scene = Game::Scenes::BuildSmallWindows(canvas, start);
        RunStart();
    }

    // The first child of a window's object holds its content; the paths used by the helpers below
    // start there.
    static GameObject* Panel(Window* window) { return window->gameObject()->transform()->GetChild(0)->gameObject(); }
    // Reads the object's active state, so callers let the interface settle after a press or a
    // Close before they ask.
    static bool IsOpen(Window* window) { return window->gameObject()->activeInHierarchy(); }
    // Settles after the press, so a caller can check the result at once.
    void PressIn(Window* window, const std::string& path) {
        Press(ButtonOf(Panel(window), path));
        Settle();
    }
    void OpenSettings() {
        Press(scene.settingsButton);
        Settle();
        ASSERT_TRUE(IsOpen(scene.settings));
    }
    // A panel part without a text component reads as an empty string.
    std::string Text(Window* window, const std::string& path) const {
        auto* text = PartOf<Engine::UI::Text>(Panel(window), path);
        return text ? text->text() : std::string();
    }
    // The inspiration the rating hands out, looked up in the model by its id; the tests follow its
    // stock.
    Game::FlagInspiration& RewardInspiration() { return *Model().Inspiration()->GetItem(1); }
    Game::ICurrency<int>& Gems() { return Model().Currency()->Gems(); }

    Game::Scenes::SmallWindowsScene scene;
};

// --- the rating ---

TEST_F(SmallWindows, TheRateWindowShowsItsReward) {
    scene.rate->Open();
    Settle();
    EXPECT_EQ(Text(scene.rate, "Gems"), "+50");
    EXPECT_EQ(Text(scene.rate, "Inspiration"), "3 × Trade fair: +1 for 30 min");
}

TEST_F(SmallWindows, RatingRewardsOnlyTheFirstTimeAndOpensTheLinkEveryTime) {
    struct Round {
        int gems;
        int inspirations;
        std::size_t links;
    };
    // Taken once, before the loop. With 10 gems at the start, the total is 60 after the first
    // round and has to stay 60 after the second and third.
    const int gems = Gems().Value();
    const int stock = RewardInspiration().InStock().Value();
    // The first press pays; the others only open the page again.
    const std::vector<Round> rounds = {{50, 3, 1}, {50, 3, 2}, {50, 3, 3}};
    // The reward columns are totals since the start and stay at 50 and 3, while the link count
    // grows by one a round.
    for (const Round& p : rounds) {
        // Opened anew in each round, since pressing the button closes the window.
        scene.rate->Open();
        Settle();
        PressIn(scene.rate, "Rate");
        EXPECT_FALSE(IsOpen(scene.rate));
        EXPECT_TRUE(Model().SystemInfo()->IsGameRated);
        EXPECT_EQ(Gems().Value(), gems + p.gems);
        EXPECT_EQ(RewardInspiration().InStock().Value(), stock + p.inspirations);
        ASSERT_EQ(Engine::Browser::OpenedUrls().size(), p.links);
        EXPECT_EQ(Engine::Browser::OpenedUrls().back(), Game::Scenes::RatingUrl);
    }
}

TEST_F(SmallWindows, TheRatingFlagRoundTripsThroughASaveAndARatedGameGetsNoReward) {
    EXPECT_FALSE(Model().SystemInfo()->IsGameRated);
    scene.rate->Open();
    Settle();
    PressIn(scene.rate, "Rate");
    Restart();
    // The scene struct still points at windows from before the restart, so they are built again
    // and started before being used.
    scene = Game::Scenes::BuildSmallWindows(canvas, start);
    RunStart();
    EXPECT_TRUE(Model().SystemInfo()->IsGameRated);
    // The baseline is read after the restart, so the checks below measure the second press alone.
    const int gems = Gems().Value();
    const int stock = RewardInspiration().InStock().Value();
    scene.rate->Open();
    Settle();
    PressIn(scene.rate, "Rate");
    EXPECT_EQ(Gems().Value(), gems);
    EXPECT_EQ(RewardInspiration().InStock().Value(), stock);
    // The button has been pressed twice in this test, yet one link is expected: the list starts
    // empty again after the restart.
    EXPECT_EQ(Engine::Browser::OpenedUrls().size(), 1u);
}

TEST_F(SmallWindows, TheHelpWindowsLinkOpensTheRatingPage) {
    scene.help->Open();
    Settle();
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Text(scene.help, "Content/Line" + std::to_string(i)).empty()) << i;
    PressIn(scene.help, "Rate");
    ASSERT_EQ(Engine::Browser::OpenedUrls().size(), 1u);
    EXPECT_EQ(Engine::Browser::OpenedUrls().back(), Game::Scenes::RatingUrl);
    // Unlike the rating window, the help window stays open after the press and leaves the rated
    // flag unset.
    EXPECT_TRUE(IsOpen(scene.help));
    EXPECT_FALSE(Model().SystemInfo()->IsGameRated);
}

// --- the settings ---

TEST_F(SmallWindows, TheLanguageWindowOpensOverTheSettingsAndPicksALanguage) {
    OpenSettings();
    PressIn(scene.settings, "Language");
    EXPECT_TRUE(IsOpen(scene.language));
    EXPECT_TRUE(IsOpen(scene.settings));
    // A higher sibling index puts the language window in front of the settings, which are still
    // open behind it.
    EXPECT_GT(scene.language->transform()->GetSiblingIndex(), scene.settings->transform()->GetSiblingIndex());
    PressIn(scene.language, "Languages/German");
    EXPECT_EQ(Pelm::Localizations::Localization::Instance()->Language(),
              Pelm::Localizations::ToCode(Pelm::Localizations::Languages::German));
    // Read from the settings window while it stays open, so its label has to follow the language
    // change without being opened again.
    EXPECT_EQ(Text(scene.settings, "Language/Label"), "Sprache");
    PressIn(scene.language, "Languages/Device");
    // Choosing the device's language brings the English label back, so the test relies on running
    // with an English device language.
    EXPECT_EQ(Text(scene.settings, "Language/Label"), "Language");
}

TEST_F(SmallWindows, TheSettingsButtonsLeadToTheirWindows) {
    struct Case {
        std::string button;
        Window* window;
        bool settingsStayOpen;
    };
    // The bonus-code window takes the place of the settings; the rating and help windows open with
    // the settings still there.
    for (const Case& c : {Case{"BonusCode", scene.bonusCode, false}, Case{"Rate", scene.rate, true},
                          Case{"Help", scene.help, true}}) {
        OpenSettings();
        PressIn(scene.settings, c.button);
        EXPECT_TRUE(IsOpen(c.window)) << c.button;
        EXPECT_EQ(IsOpen(scene.settings), c.settingsStayOpen) << c.button;
        c.window->Close();
        // Called even if the button already closed the settings, so the next round starts with
        // both windows closed.
        scene.settings->Close();
        Settle();
    }
}

// --- the bonus code ---

class BonusCodeWindow : public SmallWindows {
protected:
    void SetUp() override {
        SmallWindows::SetUp();
        // Inside the dates of WELCOME and ISLAND2027, before SPRINGTIDE's.
        Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2027, 1, 15, 12, 0, 0));
        // The window is reached by presses, as a player would reach it, and after the clock is
        // fixed, so the dates of the codes are judged against that day.
        OpenSettings();
        PressIn(scene.settings, "BonusCode");
        ASSERT_TRUE(IsOpen(scene.bonusCode));
    }
    Engine::UI::InputField* Field() const { return PartOf<Engine::UI::InputField>(Panel(scene.bonusCode), "Field"); }
    // The field is emptied first because typing adds to what is there; without it the cases would
    // run together. The frame lets the window react to the edit before the look is read.
    void Type(const std::string& text) {
        Field()->SetText("");
        Field()->Type(text);
        Frames(1);
    }
    void Activate() { PressIn(scene.bonusCode, "Activate"); }
    // "none", "accepted" or "refused", from what the window shows.
    std::string Look() const {
        // The two marks are separate objects, so the expectation below reports the case where both
        // are on at once, which the returned word alone would hide.
        GameObject* panel = Panel(scene.bonusCode);
        const bool accepted = Part(panel, "Accepted")->activeSelf();
        const bool refused = Part(panel, "Refused")->activeSelf();
        EXPECT_FALSE(accepted && refused);
        return accepted ? "accepted" : refused ? "refused" : "none";
    }
};

TEST_F(BonusCodeWindow, ActivatingShowsWhetherTheCodeWasTaken) {
    struct Case {
        std::string text;
        std::string look;
        int gems;  // granted
    };
    // The order is part of the test: a code counts as used after its first success, so the
    // lower-case welcome has to come before WELCOME. An accepted code may grant no gems, which is
    // why the look and the gems are listed separately.
    const std::vector<Case> cases = {
        {"", "refused", 0},
        {"NOSUCHCODE", "refused", 0},
        {"welcome", "accepted", 50},  // compared upper-cased
        {"WELCOME", "refused", 0},    // used already
        {"SPRINGTIDE", "refused", 0}, // not started yet
        {"Island2027", "accepted", 0},
        {" WELCOME", "refused", 0},   // nothing is trimmed
    };
    EXPECT_EQ(Look(), "none");
    for (const Case& c : cases) {
        Type(c.text);
        // Also shows that typing has cleared the result left by the case before.
        EXPECT_EQ(Look(), "none") << c.text;
        // Read again for each case, so the 50 gems granted earlier do not count towards later
        // ones.
        const int gems = Gems().Value();
        Activate();
        EXPECT_EQ(Look(), c.look) << '"' << c.text << '"';
        EXPECT_EQ(Gems().Value(), gems + c.gems) << '"' << c.text << '"';
    }
}

TEST_F(BonusCodeWindow, EditingAfterAResultBringsBackTheNoResultLook) {
    Type("WELCOME");
    Activate();
    ASSERT_EQ(Look(), "accepted");
    // Typed without clearing, so the field now holds WELCOMEX, and the second activation is
    // refused.
    Field()->Type("X");
    Frames(1);
    EXPECT_EQ(Look(), "none");
    Activate();
    EXPECT_EQ(Look(), "refused");
}

TEST_F(BonusCodeWindow, ClosingClearsTheFieldAndReopeningShowsNoResult) {
    Type("NOSUCHCODE");
    Activate();
    ASSERT_EQ(Look(), "refused");
    PressIn(scene.bonusCode, "Close");
    EXPECT_FALSE(IsOpen(scene.bonusCode));
    // Checked while the window is still closed, so it is the closing that empties the field, not
    // the next opening.
    EXPECT_EQ(Field()->text(), "");
    scene.bonusCode->Open();
    Settle();
    EXPECT_EQ(Look(), "none");
    // The drawn text is checked apart from the field's value, since they are two separate things
    // to clear.
    EXPECT_EQ(PartOf<Engine::UI::Text>(Panel(scene.bonusCode), "Field/Text")->text(), "");
}

// --- fitting to the screen ---

TEST_F(SmallWindows, TheInterfaceMatchFollowsTheScreensWidthOverItsHeight) {
    // The match stays at 0.35 up to a ratio of 1.34, falls evenly to 0 at 2.34 and stays there.
    // 1840 by 1000 gives 1.84, halfway along, hence 0.175.
    struct Case {
        int width;
        int height;
        float match;
    };
    // Width over height: a portrait phone is always at the narrow end.
    for (const Case& c : {Case{1080, 2400, 0.35f}, Case{1080, 1920, 0.35f}, Case{1340, 1000, 0.35f},
                          Case{1840, 1000, 0.175f}, Case{2340, 1000, 0}, Case{3000, 1000, 0}}) {
        Engine::Screen::SetResolution(c.width, c.height);
        GameObject* object = GameObject::Create("Canvas", true);
        // Kept inactive until its canvases are set, so the fitting component has them when it is
        // switched on.
        object->SetActive(false);
        auto* scaler = object->AddComponent<Engine::UI::CanvasScaler>();
        // A value that none of the cases expects, so a component that did nothing could not pass.
        scaler->SetMatchWidthOrHeight(1);
        object->AddComponent<Game::UI::Fitting::CanvasScalerApointer>()->SetCanvases({scaler});
        object->SetActive(true);
        EXPECT_NEAR(scaler->matchWidthOrHeight(), c.match, 1e-5f) << c.width << " x " << c.height;
    }
    // The game canvas is fitted too.
    EXPECT_NEAR(canvas->GetComponent<Engine::UI::CanvasScaler>()->matchWidthOrHeight(), 0.35f, 1e-5f);
}

TEST_F(SmallWindows, TheStretchIsTheReferenceRatioOverTheScreens) {
    struct Case {
        float resolution;
        float stretch;
    };
    // Here the ratio is height over width. The stretch is 2.333 divided by it, held between 0.1
    // and 1.2: 1920 / 1080 would give about 1.31 and is cut to 1.2, and 30 would give about 0.08
    // and is raised to 0.1. A ratio of zero gives the upper limit.
    for (const Case& c : {Case{0, 1.2f}, Case{2400.0f / 1080, 2.333f / 2.222f}, Case{1920.0f / 1080, 1.2f},
                          Case{2.333f, 1}, Case{3.5f, 2.333f / 3.5f}, Case{30, 0.1f}})
        EXPECT_NEAR(AspectRatioStretching::Stretch(c.resolution), c.stretch, 1e-5f) << c.resolution;
}

TEST_F(SmallWindows, TheStretchReadsTheScreenBeforeItStartsAndKeepsThePermanentHeights) {
    struct Case {
        int width;
        int height;
        float stretch;
    };
    for (const Case& c : {Case{1080, 2400, 1.05f}, Case{1080, 1920, 1.2f}, Case{1000, 3500, 0.667f}}) {
        // Set before the object is activated, because activation is when the component reads the
        // screen.
        Engine::Screen::SetResolution(c.width, c.height);
        GameObject* object = GameObject::Create("Stretched", true);
        object->SetActive(false);
        GameObject* item = Game::Scenes::Kit::Area(object, "Item", {300, 120}, {0, 0});
        // The permanent item has to be handed over before activation. At a stretch of 1.05 its
        // height of 120 becomes about 114.3, which is drawn as 120 again.
        object->AddComponent<AspectRatioStretching>()->SetPermanentItems({Game::Scenes::Kit::RectOf(item)});
        object->SetActive(true);
        // A static value, shared by all instances; each case overwrites what the one before it
        // left.
        EXPECT_FLOAT_EQ(AspectRatioStretching::Resolution, static_cast<float>(c.height) / static_cast<float>(c.width));
        const Engine::Vector3 scale = object->transform()->localScale();
        EXPECT_NEAR(scale.x, c.stretch, 0.001f) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(scale.y, scale.x);
        EXPECT_EQ(scale.z, 0);
        // Drawn at the stretch, the item is as high as it was laid out.
        EXPECT_NEAR(Game::Scenes::Kit::RectOf(item)->rect().height * scale.y, 120, 0.01f);
        // The height alone is corrected; the width keeps its laid-out value and is drawn
        // stretched.
        EXPECT_NEAR(Game::Scenes::Kit::RectOf(item)->rect().width, 300, 0.01f);
    }
}

TEST_F(SmallWindows, ASecondContainerRemovesItself) {
    auto* first = Game::UI::Fitting::Container::Instance();
    ASSERT_NE(first, nullptr);
    // Held through a Ref because the object is expected to destroy itself; the Ref then tests as
    // false, where a raw pointer would be left dangling.
    Engine::Ref<GameObject> second = GameObject::Create("Container");
    second->AddComponent<Game::UI::Fitting::Container>();
    // Gives the second container a frame in which to find the first and remove itself.
    Frames(1);
    EXPECT_EQ(Game::UI::Fitting::Container::Instance(), first);
    EXPECT_FALSE(second);
}

}  // namespace
