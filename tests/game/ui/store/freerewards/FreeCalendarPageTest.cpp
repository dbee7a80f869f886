// The free calendar's page driven through presses, on a page of its own: one
// row per day, marked once claimed in this cycle; the day to claim with its
// reward, whose claim and doubled claim are offered only while the cooldown
// is idle (the time left shows meanwhile); an ad reward that arrives while the
// cooldown runs grants nothing; after the last day every row is unmarked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/ads/DisabledAds.h"
#include "framework/ui/ads/AdsButtonsState.h"
#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/purchasing/FreeCalendar.h"
#include "game/purchasing/Purchases.h"
#include "game/scenes/FreeCalendarStoreScene.h"
#include "game/scenes/SceneKit.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/store/freerewards/FreeCalendarPage.h"
#include "framework/localization/TextFormat.h"
#include "game/ui/windows/WindowFixture.h"

namespace {

// The fixture puts the calendar page in a bare area of the canvas, so most tests need no store
// window around it. Tests move the clock with PassTime or WaitOut, press the buttons of the
// current day's panel, and compare the labels and marks with the calendar in the model. The
// cooldown decides what is offered, so a claim needs a WaitOut before it. The HUD button's test
// does not call Start and builds its own window and tab, which leaves `page` and `parts` unset.
class FreeCalendarPageTest : public IsleTest::WindowTest {
protected:
    void Start() {
        StartGame();
        Engine::GameObject::Create("RewardAccrual")->AddComponent<Game::Purchasing::RewardAccrual>()->SetGameInfo(&Model());
        page = Game::Scenes::Kit::Area(canvas, "CalendarPage", {940, 1280}, {0, 0});
        parts = Game::Scenes::BuildFreeCalendarPage(page, start);
        RunStart();
        // A few frames run after the start calls, before any test reads a label.
        Frames(3);
    }
    Game::Purchasing::FreeCalendar& Calendar() { return Model().Purchases()->FreeCalendar(); }
    Engine::GameObject* Current() { return parts.current->gameObject(); }
    // Looks at the whole hierarchy, so a button under a hidden parent counts as not offered.
    bool Offered(const std::string& button) { return Part(Current(), button)->activeInHierarchy(); }
    std::string Label(Engine::GameObject* root, const std::string& path) {
        return TextOf(PartOf<Pelm::Localizations::FormattedLocalizedTmp>(root, path));
    }
    // One entry per row in the page's order, so index 0 is day 1. It reads the mark's own switch,
    // whatever the state of its parents.
    std::vector<bool> Marked() {
        std::vector<bool> marked;
        for (auto* item : parts.page->Items()) marked.push_back(Part(item->gameObject(), "Main/Received")->activeSelf());
        return marked;
    }
    // The coupon goes to the shared DisabledAds instance, and a frame runs so that the coupon is
    // there before the ad button is used.
    static void Coupon() {
        Pelm::Ads::Disabling::DisabledAds::Instance()->AdsCoupons().Add(1);
        Frames(1);
    }
    int Gems() { return Model().Currency()->Gems().Value(); }
    // To the end of the cooldown.
    void WaitOut() { PassTime(Calendar().Timer().LeftTime() + 1); }

    Engine::GameObject* page = nullptr;
    Game::Scenes::FreeCalendarPageParts parts;
};

TEST_F(FreeCalendarPageTest, ANewGameShowsEveryDayUnclaimedAndTheFirstDayAfterTwentyMinutes) {
    Start();
    const auto items = parts.page->Items();
    // Fatal on a mismatch, because the loop below indexes the rows by the calendar's days.
    ASSERT_EQ(items.size(), Calendar().size());
    int day = 1;
    for (const auto& config : Calendar()) {
        SCOPED_TRACE(day);
        Engine::GameObject* row = items[static_cast<std::size_t>(day - 1)]->gameObject();
        EXPECT_EQ(Label(row, "Main/Number"), "Day " + std::to_string(day));
        // The row shows the first reward's count, so each day in the calendar needs at least one
        // reward.
        EXPECT_EQ(Label(row, "Main/Count"), "×" + Pelm::Localizations::NumberText(config->Rewards.front().Count));
        ++day;
    }
    EXPECT_EQ(Marked(), std::vector<bool>(items.size(), false));
    EXPECT_EQ(Label(Current(), "Number"), "Day 1");
    EXPECT_EQ(Label(Current(), "Reward"), "30 min of gold income");
    // One second brings the 20 minutes down to 19 minutes and 59 seconds, hence "19m" in the text
    // below. Only the start of the label is matched, which leaves the seconds out of it.
    PassTime(1);
    EXPECT_TRUE(Offered("TimeLeft"));
    EXPECT_NE(Label(Current(), "TimeLeft").find("Next reward in 19m"), std::string::npos) << Label(Current(), "TimeLeft");
    EXPECT_FALSE(Offered("Receive"));
    EXPECT_FALSE(Offered("Double"));

    // 1200 more seconds on top of the one already passed go beyond the whole first wait.
    PassTime(20 * 60);
    EXPECT_FALSE(Offered("TimeLeft"));
    EXPECT_TRUE(Offered("Receive"));
    EXPECT_TRUE(Offered("Double"));
    ExpectLaidOut(Current());
}

TEST_F(FreeCalendarPageTest, AClaimMarksTheDayShowsTheNextAndWaitsEightHours) {
    Start();
    WaitOut();
    const double gold = Model().Currency()->Gold().Value();
    Press(ButtonOf(Current(), "Receive"));
    Frames(2);
    EXPECT_GT(Model().Currency()->Gold().Value(), gold);
    // The two counters agree until the calendar wraps: the first counts days of this cycle, the
    // second every claim made.
    EXPECT_EQ(Calendar().DaysReceived(), 1);
    EXPECT_EQ(Calendar().TotalDaysReceived(), 1);
    std::vector<bool> marked(Calendar().size(), false);
    marked[0] = true;
    EXPECT_EQ(Marked(), marked);
    EXPECT_EQ(Label(Current(), "Number"), "Day 2");
    EXPECT_EQ(Label(Current(), "Reward"), "10 gems");
    EXPECT_FALSE(Offered("Receive"));
    EXPECT_FALSE(Offered("Double"));
    PassTime(1);
    // Eight hours less one second is 7 h 59 min 59 s, which shows as "07h : 59m".
    EXPECT_NE(Label(Current(), "TimeLeft").find("07h : 59m"), std::string::npos) << Label(Current(), "TimeLeft");

    // A reward that arrives while the cooldown runs (a late ad) grants nothing.
    const int gems = Gems();
    // The coupon makes sure the ad could be paid. Without it, unchanged gems might only mean that
    // no ad was watched.
    Coupon();
    // Watch is called on the component itself, because the Double button is hidden during the
    // cooldown and cannot be reached by a press.
    PartOf<Pelm::Ads::UI::AdsButtonsState>(Current(), "Double")->Watch();
    Frames(2);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Calendar().TotalDaysReceived(), 1);
}

TEST_F(FreeCalendarPageTest, TheAdDoublesOnlyThisClaimAndTheNextDayShowsItsOwnCount) {
    Start();
    WaitOut();
    // Day 1 is claimed plainly, so that the doubled claim falls on day 2, whose 10 gems are easy
    // to count.
    Press(ButtonOf(Current(), "Receive"));
    WaitOut();
    const int gems = Gems();
    Coupon();
    Press(ButtonOf(Current(), "Double"));
    Frames(2);
    EXPECT_EQ(Gems(), gems + 20);  // day 2's 10 gems, twice
    EXPECT_EQ(Label(Current(), "Number"), "Day 3");
    // The doubling must not leak into the next day's offer data: day 3 keeps a count of 1, not 2.
    EXPECT_DOUBLE_EQ(parts.current->OfferData().Count, 1);
    // Day 3 names an inspiration: what it raises and for how long.
    EXPECT_EQ(Label(Current(), "Reward"), "Sell prices +100% for 30 min");
    const int stock = Model().Inspiration()->GetItem(1)->InStock().Value();
    WaitOut();
    Press(ButtonOf(Current(), "Receive"));
    Frames(2);
    // Exactly one more in stock, which confirms that the claim after a doubled one pays the single
    // amount.
    EXPECT_EQ(Model().Inspiration()->GetItem(1)->InStock().Value(), stock + 1);
}

TEST_F(FreeCalendarPageTest, AfterTheLastDayEveryRowIsUnclaimedAndDayOneComesAgain) {
    Start();
    // Every claim starts a new cooldown, so the loop waits before each press. One pass per day
    // ends exactly on the last day's claim.
    for (std::size_t claim = 0; claim < Calendar().size(); ++claim) {
        WaitOut();
        Press(ButtonOf(Current(), "Receive"));
        Frames(1);
    }
    // The last claim sets the cycle's count back to 0 while the total keeps the number of days,
    // and the marks follow the cycle's count.
    EXPECT_EQ(Calendar().DaysReceived(), 0);
    EXPECT_EQ(Calendar().TotalDaysReceived(), static_cast<int>(Calendar().size()));
    EXPECT_EQ(Marked(), std::vector<bool>(Calendar().size(), false));
    EXPECT_EQ(Label(Current(), "Number"), "Day 1");
}

TEST_F(FreeCalendarPageTest, TheHudButtonCountsDownAndOpensTheStoreOnTheCalendarTab) {
    StartGame();
    Game::Scenes::Kit::WindowFrame frame = Game::Scenes::Kit::CenteredWindow(canvas, "Store", "store.chest.title", {900, 900});
    auto* store = frame.object->AddComponent<Pelm::UI::Windows::Window>();
    store->SetCloseButtons({frame.close});
    auto* tab = Game::Scenes::Kit::Child("CalendarTab", frame.panel, true)->AddComponent<Pelm::UI::SwitchableTabItem>();
    // The tab starts switched off, so the press has a real change to make.
    tab->SetState(false);
    Engine::UI::Button* button = Game::Scenes::BuildFreeCalendarButton(canvas, store, tab, start);
    RunStart();
    PassTime(1);
    Engine::GameObject* object = button->gameObject();
    EXPECT_TRUE(Part(object, "TimeLeft")->activeSelf());
    EXPECT_FALSE(Part(object, "Ready")->activeSelf());
    // 1200 s less 1 s is 1199 s, that is 19 minutes and 59 seconds.
    EXPECT_EQ(Label(object, "TimeLeft"), "19m : 59s");
    PassTime(20 * 60);
    EXPECT_FALSE(Part(object, "TimeLeft")->activeSelf());
    EXPECT_TRUE(Part(object, "Ready")->activeSelf());

    int switched = 0;
    // Subscribed after the tab was set up, so only switches caused by the press are counted. The
    // connection is declared after `switched`, which it writes to by reference, and so is
    // destroyed before it.
    Pelm::ScopedConnection connection = tab->Switched().Subscribe([&](Pelm::UI::SwitchableTabItem*) { ++switched; });
    Press(button);
    Settle();
    EXPECT_EQ(store->State(), Pelm::UI::Windows::Window::StateWindow::Open);
    EXPECT_TRUE(tab->IsOn());
    EXPECT_EQ(switched, 1);
}

}  // namespace
