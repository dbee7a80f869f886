// The time-away popup on the offline-earnings window: offered once per
// application start for a grown island (region 2 open or a prestige taken),
// from 90 seconds away and at most for the offline rules' time; a record with
// no save time closes at once; every return from a pause pays for the pause,
// and a pause that ends while the window shows waits for it to close and pay.
#include "game/purchasing/offers/OfflineEarningsOffer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/ui/Image.h"
#include "framework/EventRecorder.h"
#include "framework/time/TimeConvertor.h"
#include "game/model/boot/PauseGame.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/state/OfflineEarnings.h"
#include "game/model/state/SystemInfo.h"
#include "game/purchasing/offers/OfferQueue.h"
#include "game/scenes/OfflineEarningsScene.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/offline/OfflineEarningsWindow.h"

namespace {

using Game::UI::Windows::OfflineEarningsWindow;
using Pelm::UI::Windows::Window;

// Start builds the game, the window and the popup and must run first, since it fills the pointers
// the other helpers use. The window then opens by one of two routes: OfferAtStart gives the popup
// its turn in the queue, and Pause ends an application pause. Time away at start comes from the
// save time and the wall clock, pauses from a separate steady clock, so a test can move one
// without the other. Collect presses the button that pays and closes, and the counters for closing
// and for rewards show which of the two happened.
struct Island {
    bool regionTwoOpen = false;
    // 1 means no prestige taken: Start adds one less than this number.
    int prestige = 1;
};

class OfflineOfferFixture : public IsleTest::WindowTest {
protected:
    void TearDown() override {
        // The hook is static and its function holds this fixture's address, so it must be emptied
        // before the fixture is destroyed.
        Game::PauseGame::SetSteadyClockForTests({});
        WindowTest::TearDown();
    }

    // A game whose record was saved `secondsAway` ago (none: no save time), with the scene's popup.
    void Start(std::optional<double> secondsAway, Island grown) {
        StartGame();
        // Set before PauseGame is added, so the component never sees the real clock.
        Game::PauseGame::SetSteadyClockForTests([this] { return steady; });
        Engine::GameObject* services = Engine::GameObject::Create("Services");
        services->AddComponent<Game::PauseGame>();
        accrual = services->AddComponent<Game::Purchasing::RewardAccrual>();
        accrual->SetGameInfo(&Model());
        if (grown.regionTwoOpen) Model().Island()->Regions().GetItem(2)->Open();
        Game::Prestige& prestige = Model().Island()->Prestige();
        prestige.AddAccumulatedPrestige(grown.prestige - 1);
        prestige.Accrue();
        // A negative secondsAway puts the save time in the future, as if the clock had been set
        // back; 0 marks a record without a save time.
        Model().SystemInfo()->DateSaved =
            secondsAway ? Engine::Clock::Now().AddSeconds(-*secondsAway).ToFileTime() : 0;

        window = Game::Scenes::BuildOfflineEarningsWindow(canvas, start);
        offer = Game::Scenes::BuildStartingOffers(window, start).offlineEarnings;
        RunStart();
        // The counters can be made only once the popup and window exist, hence the optionals. They
        // are attached after the start has run, so they count only what the test itself causes.
        closed.emplace(offer->Closed());
        got.emplace(window->GotReward());
    }
    // The start-up queue's turn for the popup.
    void OfferAtStart() {
        // Nothing else is queued, so adding the popup gives it its turn at once.
        queue.Add(*offer);
        Settle();
    }
    // The steady clock moves only between the two calls, so the pause lasts exactly this long; the
    // wall clock stays put.
    void Pause(double seconds) {
        Engine::Application::Pause(true);
        steady += seconds;
        Engine::Application::Pause(false);
        Settle();
    }
    void Collect() {
        Press(ButtonOf(window->gameObject(), "Panel/Collect"));
        Settle();
    }

    bool Shown() const { return window->State() == Window::StateWindow::Open; }
    std::string TimeShown() {
        return PartOf<Engine::UI::Text>(window->gameObject(), "Panel/CurrentTime")->text();
    }
    // What the island earns in these minutes away, at the offline rules' rate.
    Game::OfflineReward Earned(double minutes) {
        const double income = Model().OfflineEarnings()->Multiplier() * minutes;
        return {accrual->GoldProfitCalculator()->Calculate(income),
                accrual->ResearchProfitCalculator()->Calculate(income)};
    }
    // The bar is full at 240 minutes, so 60 minutes fill a quarter of it. The ASSERT leaves only
    // this helper when it fails; the calling test goes on.
    void ExpectShowing(double minutes) {
        ASSERT_TRUE(Shown());
        EXPECT_EQ(TimeShown(), Pelm::Time::TimeConvertor::GetStringTime(minutes * 60));
        EXPECT_FLOAT_EQ(PartOf<Engine::UI::Image>(window->gameObject(), "Panel/Progress/Bar")->fillAmount(),
                        static_cast<float>(minutes / 240));
        EXPECT_DOUBLE_EQ(window->Reward().Gold, Earned(minutes).Gold);
        EXPECT_DOUBLE_EQ(window->Reward().ResearchPoints, Earned(minutes).ResearchPoints);
    }

    double steady = 5000;
    Game::Purchasing::RewardAccrual* accrual = nullptr;
    OfflineEarningsWindow* window = nullptr;
    Game::OfflineEarningsOffer* offer = nullptr;
    Game::Purchasing::Offers::Common::OfferQueue queue;
    std::optional<CallCounter> closed;
    std::optional<ValueRecorder<int>> got;
};

// One row: how long ago the game was saved, the state of the island, and the minutes the window
// must pay for.
struct AwayCase {
    const char* name;
    double secondsAway;
    Island island;
    double minutesPaid;  // 0: no window
};

class OfflineEarningsAtStart : public OfflineOfferFixture, public testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineEarningsAtStart, PaysAGrownIslandForTheWholeSecondsAwayFrom90UpToTheMostPaidFor) {
    const AwayCase& away = GetParam();
    Start(away.secondsAway, away.island);
    // True in every row, even those that pay nothing: the popup accepts its turn and closes on
    // opening. Asking does not use up the turn, since the queue asks again in OfferAtStart and the
    // popup still opens.
    ASSERT_TRUE(offer->TryMakeOffer());
    OfferAtStart();
    EXPECT_TRUE(Model().OfflineEarnings()->IsReceived());
    EXPECT_FALSE(offer->TryMakeOffer());  // once per application start
    if (away.minutesPaid == 0) {
        EXPECT_EQ(window->State(), Window::StateWindow::Close);
        EXPECT_EQ(closed->count, 1);  // at once, so the queue moves on
        EXPECT_EQ(queue.Current(), nullptr);
        return;
    }
    ExpectShowing(away.minutesPaid);
    EXPECT_EQ(closed->count, 0);
    const double gold = Model().Currency()->Gold().Value();
    // A copy, so the amount shown before the press can be compared with the gold paid after it.
    const Game::OfflineReward shown = window->Reward();
    Collect();
    EXPECT_EQ(closed->count, 1);
    EXPECT_EQ(queue.Current(), nullptr);
    EXPECT_DOUBLE_EQ(Model().Currency()->Gold().Value(), gold + shown.Gold);
    EXPECT_EQ(got->values, std::vector<int>{1});
}

// Worked rows: 90.9 s is cut to 90 s, which is 1.5 minutes; 10 hours are 600 minutes, held to 240;
// 89 s falls one second short of the least time paid for.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineEarningsAtStart,
    testing::Values(AwayCase{"FirstPrestigeRegionTwoClosed", 3600, {false, 1}, 0},
                    AwayCase{"EightyNineSeconds", 89, {true, 1}, 0},
                    AwayCase{"NinetySeconds", 90, {true, 1}, 1.5},
                    AwayCase{"PartsOfASecondDropped", 90.9, {true, 1}, 1.5},
                    AwayCase{"APrestigeTaken", 600, {false, 2}, 10},
                    AwayCase{"LongerThanTheMostPaidFor", 10 * 3600, {true, 1}, 240},
                    AwayCase{"ClockSetBack", -3600, {true, 1}, 0}),
    [](const testing::TestParamInfo<AwayCase>& info) { return std::string(info.param.name); });

using OfflineEarningsOfferTest = OfflineOfferFixture;

TEST_F(OfflineEarningsOfferTest, ARecordWithoutASaveTimeShowsNothingAndClosesAtOnce) {
    // The island is grown on both counts, so only the absent save time can keep the window shut.
    Start(std::nullopt, {true, 2});
    OfferAtStart();
    EXPECT_EQ(window->State(), Window::StateWindow::Close);
    EXPECT_EQ(closed->count, 1);
    EXPECT_TRUE(Model().OfflineEarnings()->IsReceived());
}

TEST_F(OfflineEarningsOfferTest, EveryPauseOfAGrownIslandIsPaidAlsoAfterTheStartUpWindow) {
    Start(3600, {true, 1});
    // Before the start-up turn: the pause is paid and the start-up turn is left as it was.
    Pause(300);
    ExpectShowing(5);
    Collect();
    EXPECT_FALSE(Model().OfflineEarnings()->IsReceived());

    // The start-up turn still pays the full 60 minutes: the pause before it neither used the turn
    // nor changed the time since the save.
    OfferAtStart();
    ExpectShowing(60);
    Collect();
    Pause(89);  // too short
    EXPECT_FALSE(Shown());
    Pause(300);
    ExpectShowing(5);
    Collect();
    // Three rewards, for 5, 60 and 5 minutes; the 89-second pause adds none.
    EXPECT_EQ(got->values, (std::vector<int>{1, 1, 1}));
}

TEST_F(OfflineEarningsOfferTest, APauseOfAnIslandNotYetGrownPaysNothing) {
    Start(3600, {false, 1});
    // Well over 90 seconds, so the island's state alone is what stops the payment.
    Pause(600);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(got->values.empty());
}

TEST_F(OfflineEarningsOfferTest, APauseEndingWhileTheWindowShowsOpensItsOwnOnceTheShownOneHasClosedAndPaid) {
    Start(3600, {true, 1});
    OfferAtStart();
    const Game::OfflineReward startUp = window->Reward();
    // Worked out now, before any gold is paid, as the amount the second window must add.
    const Game::OfflineReward paused = Earned(5);
    Pause(300);
    ExpectShowing(60);  // the shown reward stays
    const double gold = Model().Currency()->Gold().Value();

    // Presses without Settle, unlike Collect, so the gold is checked before the waiting window can
    // open: the press itself pays the first reward.
    Press(ButtonOf(window->gameObject(), "Panel/Collect"));
    EXPECT_DOUBLE_EQ(Model().Currency()->Gold().Value(), gold + startUp.Gold);
    Settle();
    // Already 1 while the second window shows: the first one has closed in between, rather than
    // having its reward replaced.
    EXPECT_EQ(closed->count, 1);
    ExpectShowing(5);
    Collect();
    // Both rewards are paid in full, each once; the 5 minutes are not merged into the 60.
    EXPECT_DOUBLE_EQ(Model().Currency()->Gold().Value(), gold + startUp.Gold + paused.Gold);
    EXPECT_EQ(got->values, (std::vector<int>{1, 1}));
    EXPECT_FALSE(Shown());
}

}  // namespace
