// The free rewards and the ad offers as the backend draws them in the live game
// scene, each opened from its HUD button as a player opens it (the master offer
// by a failed spend of masters): the daily chest's window with its gifts, the
// double-income window with its time left and its HUD button counting down, the
// gold offer with its amount, the inspiration offer with the two inspirations,
// and the master offer.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSpan.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"
#include "game/purchasing/FreeBonuses.h"
#include "game/purchasing/Purchases.h"
#include "game/ui/input/TapOnButton.h"
#include "game/ui/store/adoffers/GoldOfferWindow.h"
#include "game/ui/store/adoffers/InspirationAdsBonusesWindow.h"
#include "game/ui/store/adoffers/NotEnoughMastersWindow.h"
#include "game/scenes/FreeCalendarStoreScene.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StartLists.h"
#include "game/ui/store/freerewards/FreeBonusesWindow.h"
#include "game/ui/store/freerewards/FreeCalendarPage.h"
#include "game/ui/store/freerewards/FreeOfferWindow.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;

// The offers depend on two kinds of time, and the tests move them separately. PassWallTime shifts
// the engine's clock, while play time is built up by running frames. An offer that waits for one
// is not brought closer by the other, so each test uses the kind its offer needs.
class FreeRewardsPixels : public IsleTest::WindowPixels {
protected:
    static Game::GameInfo& Info() { return *Game::GameInfo::Instance(); }
    static void PassWallTime(double seconds) {
        // The clock jumps in one step, and the six frames after it give the scene time to notice
        // and to update what it shows.
        Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(seconds));
        Frames(6);
    }
    // The gifts' rows: each drawn with its icon and its text.
    void ExpectRow(Pelm::UI::Windows::Window* window, const std::string& row) {
        // The row's name is both its path and its label in a failure: "Gems" leads to Panel/Gems,
        // Panel/Gems/Icon and Panel/Gems/Amount. A window that uses this check must therefore name
        // the row's children this way.
        ExpectBody(Under(window, "Panel/" + row), row + " row");
        ExpectPicture(ImageUnder(window, "Panel/" + row + "/Icon"), row + " icon");
        ExpectText(Under(window, "Panel/" + row + "/Amount"), row + " text");
    }
};

TEST_F(FreeRewardsPixels, TheDailyChestShowsItsGiftsAndItsAdButton) {
    Start();
    // The tutorial is marked complete and given two frames to take effect before the chest's
    // button is pressed.
    Info().StateTutorial()->SetComplete();
    Frames(2);
    PressOnCanvas("Hud/RightButtons/OpenFreeChest");
    Settle();
    auto* window = OnCanvas<Game::Purchasing::UI::FreeOfferWindow>();
    ASSERT_NE(window, nullptr);
    Draw();
    ExpectWindowShown(window, "the chest window");
    ExpectText(Under(window, "Panel/Title"), "the chest window's title");
    for (const char* row : {"Gems", "Gold", "Research"}) ExpectRow(window, row);
    ExpectBody(Under(window, "Panel/Watch"), "the ad button");
    ExpectText(Under(window, "Panel/Watch/Ads/Description"), "the ad button's text");
}

TEST_F(FreeRewardsPixels, TheDoubleIncomeWindowAndItsButtonShowTheTimeLeft) {
    Start();
    // The bonus is started in the model, with no ad watched. The second that passes afterwards
    // puts the countdown in motion before it is drawn.
    Info().Purchases()->FreeBonuses().Activate();
    PassWallTime(1);
    Draw();
    // The HUD's countdown is read before the window opens, while nothing covers the button.
    ExpectText(FindUnder(Engine::FindObjectOfType<Game::TapOnButton>()->gameObject(),
                         "Hud/RightButtons/OpenFreeBonuses/TimeLeft"),
               "the HUD button's countdown");
    PressOnCanvas("Hud/RightButtons/OpenFreeBonuses");
    Settle();
    auto* window = OnCanvas<Game::Purchasing::UI::FreeBonusesWindow>();
    ASSERT_NE(window, nullptr);
    Draw();
    ExpectWindowShown(window, "the double-income window");
    ExpectText(Under(window, "Panel/Title"), "the double-income window's title");
    ExpectText(Under(window, "Panel/TimeLeft"), "the time left");
    ExpectBody(Under(window, "Panel/Watch"), "the ad button");
}

TEST_F(FreeRewardsPixels, TheGoldOfferShowsItsAmount) {
    Start();
    // 300 frames of a third of a second make 100 seconds of play. The 1.0 matters: 1 / 3 in whole
    // numbers would be 0, and no time would pass.
    Frames(300, 1.0 / 3);  // the offer's play time, at the longest frame the engine counts
    PressOnCanvas("Hud/LeftButtons/OpenGoldOffer");
    Settle();
    auto* window = OnCanvas<Game::Purchasing::GoldOfferWindow>();
    ASSERT_NE(window, nullptr);
    Draw();
    ExpectWindowShown(window, "the gold offer");
    ExpectText(Under(window, "Panel/Title"), "the gold offer's title");
    // The single reward is laid out like a gift of the daily chest, so the same row check serves
    // it.
    ExpectRow(window, "Reward");
    ExpectBody(Under(window, "Panel/Watch"), "the ad button");
}

TEST_F(FreeRewardsPixels, TheInspirationOfferShowsBothInspirations) {
    Start();
    // This offer waits on the clock and not on play time, so 90 seconds are passed in one jump
    // instead of by long frames.
    PassWallTime(90);
    PressOnCanvas("Hud/LeftButtons/OpenInspirationOffer");
    Settle();
    auto* window = OnCanvas<Game::Purchasing::UI::Windows::InspirationAdsBonuses::InspirationAdsBonusesWindow>();
    ASSERT_NE(window, nullptr);
    Draw();
    ExpectWindowShown(window, "the inspiration offer");
    for (const char* column : {"First", "Second"}) {
        // Names the column in a failure, since the messages below are the same for both.
        SCOPED_TRACE(column);
        ExpectBody(Under(window, std::string("Panel/") + column), "the inspiration's panel");
        ExpectPicture(ImageUnder(window, std::string("Panel/") + column + "/Icon"), "the inspiration's picture");
        ExpectText(Under(window, std::string("Panel/") + column + "/Line/Description"), "what it raises");
        ExpectText(Under(window, std::string("Panel/") + column + "/Time"), "the time it gets");
    }
    ExpectBody(Under(window, "Panel/Watch"), "the ad button");
}

// No button is pressed in this test: the refused spend itself brings the window up.
TEST_F(FreeRewardsPixels, AFailedSpendOfMastersShowsTheMasterOffer) {
    Start();
    Game::ICurrency<int>& masters = Info().Currency()->Masters();
    // One more than the balance fails whatever the new game starts with: holding 5 it asks for 6,
    // and holding 0 it asks for 1.
    EXPECT_FALSE(masters.TrySpend(masters.Value() + 1));
    Settle();
    auto* window = OnCanvas<Purchase::Windows::NotEnoughMasters::NotEnoughMastersWindow>();
    ASSERT_NE(window, nullptr);
    Draw();
    ExpectWindowShown(window, "the master offer");
    ExpectText(Under(window, "Panel/Title"), "the master offer's title");
    ExpectRow(window, "Masters");
    ExpectBody(Under(window, "Panel/Watch"), "the ad button");
}

// Builds the calendar page by itself on the game's canvas instead of opening the store, then runs
// it through the steps the scene's own components would have had at the start.
TEST_F(FreeRewardsPixels, TheCalendarPageShowsTheDayToClaimAndEveryDayOfTheCycle) {
    Start();
    // The page on the game canvas, over the HUD, as the store's calendar tab shows it.
    GameObject* canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
    GameObject* page = Game::Scenes::Kit::Area(canvas, "CalendarPage", {940, 1280}, {0, 0});
    Game::Scenes::Kit::Panel(page, "UI/panel");
    // Building the page fills this list with the components that still need starting, so it must
    // exist before the call and be worked through after it.
    Game::Scenes::StartLists start;
    const Game::Scenes::FreeCalendarPageParts parts = Game::Scenes::BuildFreeCalendarPage(page, start);
    // The page is added to a scene that is already running, so its components are started by hand.
    // This comes before the clock moves, so that they are ready when the frames run.
    for (auto* component : start.Spread) component->Init();
    // Twenty minutes, given in seconds: 1200.
    PassWallTime(20 * 60);
    Draw();
    // The day to claim is a part of its own with the claim buttons, and is checked apart from the
    // days in the loop below.
    GameObject* current = parts.current->gameObject();
    ExpectBody(current, "the day to claim");
    ExpectPicture(ImageUnder(current, "Icon"), "the day's picture");
    ExpectText(Under(current, "Number"), "the day's number");
    ExpectText(Under(current, "Reward"), "the day's reward");
    ExpectBody(Under(current, "Receive"), "the claim button");
    ExpectText(Under(current, "Receive/Label"), "the claim button's text");
    ExpectBody(Under(current, "Double"), "the doubled claim's button");
    int shown = 0;
    for (auto* item : parts.page->Items()) {
        GameObject* main = FindUnder(item->gameObject(), "Main");
        // An item may have no Main part or have it switched off. Such a day is passed over, and
        // the null check must come first.
        if (!main || !main->activeInHierarchy()) continue;
        // The number counts the days shown and not their place in the list: if the first and third
        // items are drawn, they are traced as day 1 and day 2.
        SCOPED_TRACE("day " + std::to_string(++shown));
        ExpectPicture(ImageUnder(main, "Icon"), "the day's picture");
        ExpectText(Under(main, "Number"), "the day's number");
        ExpectText(Under(main, "Count"), "the day's count");
    }
    // Keeps the loop from passing with nothing checked, and asks for at least three days to be
    // drawn.
    EXPECT_GE(shown, 3);
}

}  // namespace
