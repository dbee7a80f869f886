// The free rewards and the ad offers driven through presses: the daily chest's
// button comes after the tutorial and on each new local day and its window pays
// 50 gems and 15 minutes of double income; the double-income window adds 20
// minutes per ad and stays open, its HUD button counting down; the gold offer's
// button comes after 90 s of play and 150 s after each close; the inspiration
// offer's button shows only while its wait is idle; a failed spend of masters
// opens the master offer. Every ad here is paid by a coupon, at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "framework/services/ads/DisabledAds.h"
#include "framework/time/TimeConvertor.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/state/StateTutorial.h"
#include "game/purchasing/FreeBonuses.h"
#include "game/purchasing/FreeDailyChest.h"
#include "game/purchasing/Purchases.h"
#include "game/purchasing/bonuses/InspirationAdsBonuses.h"
#include "game/scenes/FreeRewardsScene.h"
#include "game/ui/store/adoffers/GoldOfferActivator.h"
#include "game/ui/store/adoffers/GoldOfferWindow.h"
#include "game/ui/store/adoffers/InspirationAdsBonusesWindow.h"
#include "game/ui/store/adoffers/NotEnoughMastersWindow.h"
#include "game/ui/store/freerewards/FreeBonusesWindow.h"
#include "game/ui/store/freerewards/FreeOfferWindow.h"
#include "game/ui/windows/WindowFixture.h"

namespace {

using Pelm::UI::Windows::Window;

// The fixture builds the free-reward buttons and windows as one scene, and each test takes the
// same route: bring a button into view, press it, pay or close its window, then check both the
// model and the button. Two kinds of time are used: PassTime moves the clock for the daily chest,
// the bonuses and the inspiration offer's wait, while the gold offer is brought on by running
// frames of a given length. Watch is the common way to pay for an ad, so a change to the windows'
// "Panel/Watch" path affects nearly every test.
class FreeRewardWindowsTest : public IsleTest::WindowTest {
protected:
    void Start(bool tutorialCompleted = true) {
        StartGame();
        // The tutorial is completed before the scene is built, so the buttons find it done from
        // their first frame. Passing false leaves that step to the test, which can then check that
        // the button reacts to the change.
        if (tutorialCompleted) Model().StateTutorial()->SetComplete();
        Engine::GameObject::Create("RewardAccrual")->AddComponent<Game::Purchasing::RewardAccrual>()->SetGameInfo(&Model());
        scene = Game::Scenes::BuildFreeRewards(canvas, start);
        RunStart();
        Frames(2);
    }
    Game::Purchasing::Purchases& Store() { return *Model().Purchases(); }
    static Pelm::Ads::Disabling::AdsCoupons& Coupons() {
        return Pelm::Ads::Disabling::DisabledAds::Instance()->AdsCoupons();
    }
    // The window's ad button, paid by a coupon.
    void Watch(Window* window) {
        // The coupon must be in place, and a frame must have run, before the press. Each call adds
        // one coupon for the one ad it watches.
        Coupons().Add(1);
        Frames(1);
        Press(ButtonOf(window->gameObject(), "Panel/Watch"));
    }
    static bool Shown(Engine::UI::Button* button) { return button->gameObject()->activeInHierarchy(); }
    // The path is relative to the window's panel, so callers leave out the "Panel/" prefix.
    static std::string Text(Window* window, const std::string& path) {
        return TextOf(PartOf<Pelm::Localizations::FormattedLocalizedTmp>(window->gameObject(), "Panel/" + path));
    }
    int Gems() { return Model().Currency()->Gems().Value(); }

    Game::Scenes::FreeRewardsScene scene;
};

TEST_F(FreeRewardWindowsTest, TheChestComesAfterTheTutorialAndPaysGemsAndDoubleIncomeForAnAd) {
    Start(false);
    // The scene has already started here, so the button must appear later through the tutorial's
    // completion and not only through a check at start.
    EXPECT_FALSE(Shown(scene.chestButton));
    Model().StateTutorial()->SetComplete();
    Frames(1);
    ASSERT_TRUE(Shown(scene.chestButton));

    Press(scene.chestButton);
    Settle();
    ASSERT_EQ(scene.chestWindow->State(), Window::StateWindow::Open);
    EXPECT_EQ(Text(scene.chestWindow, "Gems/Amount"), "50 gems");
    EXPECT_EQ(Text(scene.chestWindow, "Gold/Amount"), "Gold income +100% for 15 min");
    EXPECT_EQ(Text(scene.chestWindow, "Research/Amount"), "Research +100% for 15 min");
    ExpectLaidOut(Part(scene.chestWindow->gameObject(), "Panel"));

    const int gems = Gems();
    Watch(scene.chestWindow);
    Settle();
    EXPECT_EQ(scene.chestWindow->State(), Window::StateWindow::Close);
    EXPECT_EQ(Gems(), gems + 50);
    Game::Purchasing::FreeBonuses& bonuses = Store().FreeBonuses();
    EXPECT_TRUE(bonuses.Timer().IsActive());
    // 15 minutes are 900 s. The tolerance of 2 covers the time that runs while the window settles.
    EXPECT_NEAR(bonuses.Timer().LeftTime(), 900, 2);
    EXPECT_TRUE(bonuses.GoldBonus().IsActive());
    EXPECT_TRUE(Store().FreeDailyChest().IsReceivedToday());
    EXPECT_FALSE(Shown(scene.chestButton));
    // The game's clock starts at noon, so an hour later it is still the same day and the chest
    // stays hidden, even though the 15-minute bonus has run out.
    PassTime(3600);
    EXPECT_FALSE(Shown(scene.chestButton));
}

TEST_F(FreeRewardWindowsTest, TheChestTakenAtOneMinuteToMidnightIsBackAfterMidnightAndExtendsARunningBonus) {
    Start();
    // From noon, 11 h 59 min lead to 23:59, one minute before the local day changes.
    PassTime(11 * 3600 + 59 * 60);  // 23:59
    // A bonus of 600 s is already running when the chest adds its 900 s, so about 1500 s must
    // remain. A restart would leave only 900.
    Store().FreeBonuses().Activate(600);
    Press(scene.chestButton);
    Settle();
    Watch(scene.chestWindow);
    Settle();
    EXPECT_NEAR(Store().FreeBonuses().Timer().LeftTime(), 1500, 4);  // extended, not restarted
    // Extending lengthens the time only; the multiplier stays at 2 and does not stack.
    EXPECT_DOUBLE_EQ(Store().FreeBonuses().GoldBonus().Value(), 2);
    EXPECT_FALSE(Shown(scene.chestButton));
    // Only a minute passes, so the button returns because of the new date and not because some
    // wait since the last chest has ended.
    PassTime(60);  // 00:00 and a little
    EXPECT_TRUE(Shown(scene.chestButton));
    EXPECT_EQ(Store().FreeDailyChest().Day(), 2);
}

TEST_F(FreeRewardWindowsTest, TheDoubleIncomeWindowAddsTwentyMinutesPerAdAndStaysOpen) {
    Start();
    Press(scene.bonusesButton);
    Settle();
    ASSERT_EQ(scene.bonusesWindow->State(), Window::StateWindow::Open);
    Engine::GameObject* panel = Part(scene.bonusesWindow->gameObject(), "Panel");
    // The panel shows either the idle part or the time left. Both are checked here and again after
    // the ads, so that a state with both or neither is noticed.
    EXPECT_TRUE(Part(panel, "Idle")->activeSelf());
    EXPECT_FALSE(Part(panel, "TimeLeft")->activeSelf());
    EXPECT_FALSE(Part(scene.bonusesButton->gameObject(), "TimeLeft")->activeSelf());
    ExpectLaidOut(panel);

    // Both ads are watched in one opening of the window, so the time must grow from 1200 s to 2400
    // s while the income factor stays at 2.
    for (int ad = 1; ad <= 2; ++ad) {
        SCOPED_TRACE(ad);
        Watch(scene.bonusesWindow);
        Settle();
        EXPECT_EQ(scene.bonusesWindow->State(), Window::StateWindow::Open);
        EXPECT_NEAR(Store().FreeBonuses().Timer().LeftTime(), 1200.0 * ad, 3);
        EXPECT_DOUBLE_EQ(Store().FreeBonuses().GoldBonus().Value(), 2);
    }
    // A second passes so that the texts are refreshed before they are read.
    PassTime(1);
    EXPECT_TRUE(Part(panel, "TimeLeft")->activeSelf());
    EXPECT_FALSE(Part(panel, "Idle")->activeSelf());
    EXPECT_NE(TextOf(PartOf<Pelm::Localizations::FormattedLocalizedTmp>(panel, "TimeLeft")).find("Time left: "),
              std::string::npos);
    // The HUD button counts down while the bonus runs.
    auto* countdown = PartOf<Pelm::Localizations::FormattedLocalizedTmp>(scene.bonusesButton->gameObject(), "TimeLeft");
    EXPECT_TRUE(countdown->gameObject()->activeSelf());
    EXPECT_FALSE(TextOf(countdown).empty());

    // The two ads gave 2400 s and some of that has already run, so this ends the bonus. The window
    // is still open and must return to its idle part without being reopened.
    PassTime(2400);
    EXPECT_FALSE(Store().FreeBonuses().Timer().IsActive());
    EXPECT_TRUE(Part(panel, "Idle")->activeSelf());
    EXPECT_FALSE(countdown->gameObject()->activeSelf());
}

TEST_F(FreeRewardWindowsTest, TheGoldOfferComesAfterPlayTimeAndPaysTwelveMinutesOfProfitSilently) {
    Start();
    EXPECT_FALSE(Shown(scene.goldButton));
    // Four frames of a quarter second make one second, so 356 frames are 89 s of play, just short
    // of the first showing.
    Frames(4 * 89, 1.0 / 4);  // the first showing comes after 90 s of play
    EXPECT_FALSE(Shown(scene.goldButton));
    // Eight more frames add 2 s and carry play time to about 91 s, past the 90 s mark.
    Frames(8, 1.0 / 4);
    ASSERT_TRUE(Shown(scene.goldButton));

    Press(scene.goldButton);
    Settle();
    ASSERT_EQ(scene.goldWindow->State(), Window::StateWindow::Open);
    EXPECT_GE(scene.goldWindow->Reward(), 500);  // the least, even with no production
    // The expected text is built from the window's own reward with the same formatter, so the
    // check holds for whatever amount the production gives.
    EXPECT_EQ(Text(scene.goldWindow, "Reward/Amount"),
              Game::ScientificNotationExtension::ToScnString(scene.goldWindow->Reward(), 0) + " gold");
    ExpectLaidOut(Part(scene.goldWindow->gameObject(), "Panel"));

    int added = 0;
    // Subscribed before the ad is watched, so that an Added event raised by the payment would be
    // counted. The balance must rise while the counter stays at 0.
    Pelm::ScopedConnection addedEvents = Model().Currency()->Gold().Added().Subscribe([&](double) { ++added; });
    const double gold = Model().Currency()->Gold().Value();
    Watch(scene.goldWindow);
    Settle();
    EXPECT_EQ(scene.goldWindow->State(), Window::StateWindow::Close);
    // The reward is read again after the window has closed, so it must still hold the amount that
    // was paid.
    EXPECT_DOUBLE_EQ(Model().Currency()->Gold().Value(), gold + scene.goldWindow->Reward());
    EXPECT_EQ(added, 0);
    EXPECT_FALSE(Shown(scene.goldButton));
}

TEST_F(FreeRewardWindowsTest, ClosingTheGoldOfferWithoutAnAdHidesItsButtonAndCountsAgainFromNothing) {
    Start();
    // 364 frames of a quarter second are 91 s, enough for the first showing in one go.
    Frames(4 * 91, 1.0 / 4);
    ASSERT_TRUE(Shown(scene.goldButton));
    Press(scene.goldButton);
    Settle();
    const double gold = Model().Currency()->Gold().Value();
    Press(ButtonOf(scene.goldWindow->gameObject(), "Panel/Close"));
    Settle();
    EXPECT_DOUBLE_EQ(Model().Currency()->Gold().Value(), gold);
    EXPECT_FALSE(Shown(scene.goldButton));
    // After closing, 149 s of play are not enough, and the 2 s added below pass the 150 s wait.
    // Play time from before the closing must not count, or the button would be back early.
    Frames(4 * 149, 1.0 / 4);
    EXPECT_FALSE(Shown(scene.goldButton));
    Frames(8, 1.0 / 4);
    EXPECT_TRUE(Shown(scene.goldButton));
}

TEST_F(FreeRewardWindowsTest, TheInspirationOfferShowsWhileItsWaitIsIdleAndWaitsLongerAfterAReward) {
    Start();
    Game::Purchasing::Bonuses::InspirationAdsBonuses& offer = Store().InspirationAdsBonuses();
    EXPECT_FALSE(Shown(scene.inspirationButton));
    PassTime(90);
    ASSERT_TRUE(Shown(scene.inspirationButton));

    Press(scene.inspirationButton);
    Settle();
    ASSERT_EQ(scene.inspirationWindow->State(), Window::StateWindow::Open);
    // The pair is kept by pointer, so the checks after the reward look at the inspirations that
    // were on offer when the window opened.
    Game::FlagInspiration* first = offer.FirstInspiration();
    Game::FlagInspiration* second = offer.SecondInspiration();
    // The expected text comes from the same convertor and format, so the test depends on the 300 s
    // and not on how they are written.
    const std::string fiveMinutes =
        Pelm::Time::TimeConvertor::ToString(300, Pelm::Time::TimeFormat::TwoValuesWithText);
    for (const char* column : {"First", "Second"}) {
        SCOPED_TRACE(column);
        Engine::GameObject* panel = Part(scene.inspirationWindow->gameObject(), std::string("Panel/") + column);
        EXPECT_EQ(PartOf<Engine::UI::Text>(panel, "Time")->text(), fiveMinutes);
        const std::string text = TextOf(PartOf<Pelm::Localizations::FormattedLocalizedTmp>(panel, "Line/Description"));
        EXPECT_NE(text.find(" for 5 min"), std::string::npos) << text;
    }
    EXPECT_EQ(PartOf<Engine::UI::Image>(scene.inspirationWindow->gameObject(), "Panel/First/Icon")->sprite(),
              first->Config().Icon);
    ExpectLaidOut(Part(scene.inspirationWindow->gameObject(), "Panel"));

    // The first inspiration gets 100 s before the ad, so the 300 s reward must bring it to 400
    // while the second, which was idle, gets just 300. This shows that a running inspiration is
    // extended and not reset.
    first->Add(100.0f);
    Watch(scene.inspirationWindow);
    Settle();
    EXPECT_EQ(scene.inspirationWindow->State(), Window::StateWindow::Close);
    EXPECT_NEAR(first->Timer().LeftTime(), 400, 3);
    EXPECT_NEAR(second->Timer().LeftTime(), 300, 3);
    // No refusal's wait on top of the reward's.
    EXPECT_NEAR(offer.WaitingTimer().LeftTime(), 180, 3);
    EXPECT_FALSE(Shown(scene.inspirationButton));
    // 180 s must be enough. Had the 90 s for a refusal been added to the wait, 270 s would be
    // needed and the button would still be hidden.
    PassTime(180);
    EXPECT_TRUE(Shown(scene.inspirationButton));
}

TEST_F(FreeRewardWindowsTest, ClosingTheInspirationOfferWithoutAnAdWaitsNinetySecondsForTheSamePair) {
    Start();
    PassTime(90);
    Game::Purchasing::Bonuses::InspirationAdsBonuses& offer = Store().InspirationAdsBonuses();
    // Both pointers are taken before the window is closed, to be compared with the offer during
    // the wait.
    Game::FlagInspiration* first = offer.FirstInspiration();
    Game::FlagInspiration* second = offer.SecondInspiration();
    Press(scene.inspirationButton);
    Settle();
    Press(ButtonOf(scene.inspirationWindow->gameObject(), "Panel/Close"));
    Settle();
    // Closing without an ad must give nothing, so neither inspiration may be running.
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_NEAR(offer.WaitingTimer().LeftTime(), 90, 3);
    EXPECT_FALSE(Shown(scene.inspirationButton));
    // The wait is split into two halves of 45 s: the pair is compared in the middle of it, and the
    // button is expected back once the full 90 s have passed.
    PassTime(45);
    EXPECT_EQ(offer.FirstInspiration(), first);
    EXPECT_EQ(offer.SecondInspiration(), second);
    PassTime(45);
    EXPECT_TRUE(Shown(scene.inspirationButton));
}

TEST_F(FreeRewardWindowsTest, EachFailedSpendOfMastersOffersOneMasterForAnAd) {
    Start();
    Game::ICurrency<int>& masters = Model().Currency()->Masters();
    // The second round shows that the window opens again for a new failed spend after it has
    // already paid once.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const int before = masters.Value();
        // Asking for five more than there are makes the spend fail at any balance, so the rounds
        // need no fixed starting number.
        EXPECT_FALSE(masters.TrySpend(before + 5));
        Settle();
        ASSERT_EQ(scene.mastersWindow->State(), Window::StateWindow::Open);
        EXPECT_EQ(Text(scene.mastersWindow, "Masters/Amount"), "1 master");
        ExpectLaidOut(Part(scene.mastersWindow->gameObject(), "Panel"));
        Watch(scene.mastersWindow);
        Settle();
        EXPECT_EQ(scene.mastersWindow->State(), Window::StateWindow::Close);
        // The ad gives one master, not the five that were lacking, so the balance goes from
        // `before` to `before` + 1 in each round.
        EXPECT_EQ(masters.Value(), before + 1);
    }
}

}  // namespace
