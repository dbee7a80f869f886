// The offline-earnings window driven through presses: it shows the time away
// against the most that is paid for and the amounts; collecting or closing pays
// them once, the ad twice and the gems three times (too few gems spend nothing
// and keep the window); once closing has begun, the ad and gem controls are off
// and a late reward changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "framework/EventRecorder.h"
#include "framework/services/analytics/AnalyticsService.h"
#include "framework/services/ads/DisabledAds.h"
#include "framework/time/TimeConvertor.h"
#include "framework/ui/ads/AdsButtonsState.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/scenes/OfflineEarningsScene.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/offline/OfflineEarningsWindow.h"

namespace {

using Game::UI::Windows::OfflineEarningsWindow;
using Pelm::UI::Windows::Window;

// Drives the offline-earnings window by its own buttons and reads the outcome from three places:
// the window, the game model and recorders. Start must come first in a test, since it builds the
// model, the reward targets and the window the helpers use; Open then shows the window with a
// reward. Gold is paid into the real model, while research points end in the research list
// instead. Gold, gems, coupons and that list carry over from one opening to the next within a
// test, so tests that open repeatedly compare with values taken beforehand or set the balances
// again.
class OfflineEarningsWindowTest : public IsleTest::WindowTest {
protected:
    // StartGame comes first because the accrual and its targets are built from Model(). Only the
    // research target is replaced, so the other targets stay those made from the model. RunStart
    // comes last, after the builder has been given start.
    void Start() {
        StartGame();
        auto* accrual = Engine::GameObject::Create("RewardAccrual")->AddComponent<Game::Purchasing::RewardAccrual>();
        accrual->SetGameInfo(&Model());
        Game::Purchasing::RewardTargets targets = Game::Purchasing::RewardTargets::From(Model());
        targets.AddResearchProgress = [this](double points) { research.push_back(points); };
        accrual->SetTargetsForTests(targets);
        window = Game::Scenes::BuildOfflineEarningsWindow(canvas, start);
        RunStart();
    }
    // Settles before returning, so checks that follow see the opened window and not one still on
    // its way.
    void Open(double minutes, Game::OfflineReward reward) {
        window->Open(minutes, reward);
        Settle();
    }

    Engine::GameObject* Panel() { return Part(window->gameObject(), "Panel"); }
    Engine::UI::Button* Button(const std::string& path) { return ButtonOf(Panel(), path); }
    std::string Label(const std::string& path) {
        return TextOf(PartOf<Pelm::Localizations::FormattedLocalizedTmp>(Panel(), path));
    }
    double Gold() { return Model().Currency()->Gold().Value(); }
    int Gems() { return Model().Currency()->Gems().Value(); }
    Pelm::Ads::Disabling::AdsCoupons& Coupons() {
        return Pelm::Ads::Disabling::DisabledAds::Instance()->AdsCoupons();
    }

    OfflineEarningsWindow* window = nullptr;
    // One entry is added per research pay-out, so the size counts pay-outs and the last entry is
    // the newest amount.
    std::vector<double> research;
};

TEST_F(OfflineEarningsWindowTest, TheWindowShowsTheTimeAwayAgainstTheMostPaidForAndWhatItEarned) {
    Start();
    // The fractions lie on either side of one half: 640.4 must show as 640 and 75.6 as 76, which
    // neither cutting off nor rounding up would give for both.
    Open(90, {640.4, 75.6});
    EXPECT_EQ(window->State(), Window::StateWindow::Open);
    // 90 minutes away out of 240 fills 90 / 240 = 0.375 of the bar.
    EXPECT_FLOAT_EQ(PartOf<Engine::UI::Image>(Panel(), "Progress/Bar")->fillAmount(), 0.375f);  // of 240 minutes
    // The window is opened with minutes but the text is formatted from seconds: 90 * 60 = 5400
    // here, and 14400 for the 240-minute limit below.
    EXPECT_EQ(PartOf<Engine::UI::Text>(Panel(), "CurrentTime")->text(),
              Pelm::Time::TimeConvertor::GetStringTime(90 * 60));
    EXPECT_EQ(Label("MaximumTime"), "Paid for up to " + Pelm::Time::TimeConvertor::GetStringTime(14400));
    EXPECT_EQ(Label("Gold/Amount"), "Gold: 640");
    EXPECT_EQ(Label("ResearchPoints/Amount"), "Research points: 76");
    EXPECT_EQ(PartOf<Engine::UI::Text>(Panel(), "Triple/Price")->text(),
              std::to_string(Game::Scenes::kOfflineTriplePrice));
    ExpectLaidOut(Panel());
}

TEST_F(OfflineEarningsWindowTest, EachWayOfClosingPaysTheShownAmountsOnceWithItsMultiplier) {
    Start();
    ValueRecorder<int> got(window->GotReward());
    ValueRecorder<double> goldAdded(Model().Currency()->Gold().Added());
    struct Way {
        const char* press;
        int multiplier;
        int gemsSpent;
        const char* goldText;
    };
    // After a doubled or tripled pay-out the next opening starts again from once.
    for (const Way& way : std::vector<Way>{{"Double", 2, 0, "1.20K"},
                                           {"Collect", 1, 0, "600"},
                                           {"Triple", 3, Game::Scenes::kOfflineTriplePrice, "1.80K"},
                                           {"Close", 1, 0, "600"}}) {
        SCOPED_TRACE(way.press);
        Coupons().Add(1);  // the ad's reward comes through a coupon, at once
        // Set afresh in each pass, so the gem check at the end is 100 less this way's price,
        // whatever the pass before spent.
        Model().Currency()->Gems().Set(100);
        // Gold and research add up over the passes, so each pass is measured from its own starting
        // values.
        const double gold = Gold();
        const std::size_t paid = research.size();
        Open(60, {600, 40});
        EXPECT_EQ(window->Multiplier(), 1);

        Press(Button(way.press));
        // Read before settling: the press itself already applies the multiplier to the reward and
        // its label, so Triple shows 600 * 3 = 1800 as 1.80K while the window is still closing.
        EXPECT_EQ(window->Multiplier(), way.multiplier);
        EXPECT_DOUBLE_EQ(window->Reward().Gold, 600.0 * way.multiplier);
        EXPECT_EQ(Label("Gold/Amount"), std::string("Gold: ") + way.goldText);
        Settle();
        EXPECT_EQ(window->State(), Window::StateWindow::Close);
        EXPECT_DOUBLE_EQ(Gold(), gold + 600.0 * way.multiplier);
        // Exactly one more entry proves a single pay-out; stopping here on failure also keeps
        // back() off an empty list.
        ASSERT_EQ(research.size(), paid + 1);
        EXPECT_DOUBLE_EQ(research.back(), 40.0 * way.multiplier);
        ASSERT_FALSE(got.values.empty());
        EXPECT_EQ(got.values.back(), way.multiplier);
        EXPECT_EQ(Gems(), 100 - way.gemsSpent);
        // Clears a coupon the pass did not use, so the next one starts with exactly one.
        Coupons().Set(0);
    }
    // Four closings gave four reports, so none of them reported twice.
    EXPECT_EQ(got.values.size(), 4u);
    EXPECT_TRUE(goldAdded.values.empty());  // the pay-out adds its gold silently
}

TEST_F(OfflineEarningsWindowTest, OnlyThePlainPayOutSendsItsAnalyticsEvent) {
    Start();
    std::vector<std::string> sent;
    Pelm::Analytics::AnalyticsService::SetObserverForTests([&](const std::string& name) {
        // rfind with position 0 can match only at the start of the name, so this is a prefix test;
        // other events are ignored.
        if (name.rfind("offline_", 0) == 0) sent.push_back(name);
    });
    struct Way {
        const char* press;
        std::vector<std::string> expected;
    };
    for (const Way& way : std::vector<Way>{{"Collect", {"offline_earnings_plain"}},
                                           {"Double", {}},
                                           {"Close", {"offline_earnings_plain"}},
                                           {"Triple", {}}}) {
        SCOPED_TRACE(way.press);
        // Emptied before each opening, so the comparison covers the events of this pass alone, and
        // an empty expectation means no offline event at all.
        sent.clear();
        Coupons().Add(1);
        Model().Currency()->Gems().Set(100);
        Open(60, {600, 40});
        Press(Button(way.press));
        Settle();
        ASSERT_EQ(window->State(), Window::StateWindow::Close);
        EXPECT_EQ(sent, way.expected);
        Coupons().Set(0);
    }
    Pelm::Analytics::AnalyticsService::SetObserverForTests({});
}

TEST_F(OfflineEarningsWindowTest, TooFewGemsForTheTriplePaySpendNothingAndKeepTheWindow) {
    Start();
    ValueRecorder<int> got(window->GotReward());
    // One gem short, the closest balance that must still be refused.
    Model().Currency()->Gems().Set(Game::Scenes::kOfflineTriplePrice - 1);
    const double gold = Gold();
    Open(60, {600, 40});
    Press(Button("Triple"));
    Settle();
    EXPECT_EQ(Gems(), Game::Scenes::kOfflineTriplePrice - 1);
    EXPECT_EQ(window->State(), Window::StateWindow::Open);
    EXPECT_EQ(window->Multiplier(), 1);
    EXPECT_TRUE(got.values.empty());
    EXPECT_DOUBLE_EQ(Gold(), gold);

    // The refused attempt leaves the window usable: collecting afterwards pays the plain 600 and
    // reports a single 1.
    Press(Button("Collect"));
    Settle();
    EXPECT_EQ(got.values, std::vector<int>{1});
    EXPECT_DOUBLE_EQ(Gold(), gold + 600);
}

TEST_F(OfflineEarningsWindowTest, OnceClosingHasBegunTheChoicesAreOffAndALateRewardChangesNothing) {
    Start();
    ValueRecorder<int> got(window->GotReward());
    // Two coupons: one for the press and one still there for the late reward, so that it is not
    // held back merely by an empty balance.
    Coupons().Add(2);
    Model().Currency()->Gems().Set(100);
    const double gold = Gold();
    Open(60, {600, 40});

    Press(Button("Double"));
    // Checked without settling, because the closing state lasts only until the close has finished;
    // the late calls below must fall inside it.
    ASSERT_EQ(window->State(), Window::StateWindow::Closing);
    EXPECT_FALSE(Button("Double")->interactable());
    EXPECT_FALSE(Button("Triple")->interactable());
    // A second reward arriving during the close (a video that paid out late), and a second close.
    PartOf<Pelm::Ads::UI::AdsButtonsState>(Panel(), "Double")->Watch();
    window->Close();
    Settle();
    EXPECT_EQ(window->State(), Window::StateWindow::Close);
    EXPECT_DOUBLE_EQ(window->Reward().Gold, 1200);  // twice the offered amount, not four times
    EXPECT_DOUBLE_EQ(Gold(), gold + 1200);
    // A single entry of 40 * 2 = 80: neither the late reward nor the second close paid again.
    EXPECT_EQ(research, std::vector<double>{80});
    EXPECT_EQ(got.values, std::vector<int>{2});
    EXPECT_EQ(Gems(), 100);

    // The next opening takes choices again.
    Open(30, {300, 20});
    EXPECT_TRUE(Button("Double")->interactable());
    EXPECT_TRUE(Button("Triple")->interactable());
    Press(Button("Triple"));
    Settle();
    EXPECT_EQ(got.values, (std::vector<int>{2, 3}));
    // The second opening adds 300 * 3 = 900 to the 1200 of the first, so its multiplier started
    // from one and not from the earlier two.
    EXPECT_DOUBLE_EQ(Gold(), gold + 1200 + 900);
}

}  // namespace
