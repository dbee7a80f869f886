// A player comes back to a grown island after ten hours: the game greets them with the offline-earnings
// window for the most that is paid for, a rewarded video doubles the pay-out, and the window does not
// come again when the scene is built anew (as after a prestige) nor on the next start right after; the
// pay-out is in the save the next start loads.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/AdMediation.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "framework/EventRecorder.h"
#include "framework/services/ads/Advertisements.h"
#include "framework/time/TimeConvertor.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/state/OfflineEarnings.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LiveSceneFixture.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/offline/OfflineEarningsWindow.h"
#include "support/Tap.h"

namespace {

using Game::UI::Windows::OfflineEarningsWindow;
using Pelm::UI::Windows::Window;

constexpr const char* kMain = "SavedGame.pelm";

class OfflineEarningsPlayTest : public IsleTest::LiveSceneTest {
protected:
    void SetUp() override {
        LiveSceneTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
    }
    // One application start with rewarded videos that load and play in a second of the ad service's time.
    void Start() {
        Game::Scenes::SceneSettings settings;
        settings.AdBehaviour = Engine::AdMediationBehaviour{Engine::AdMediationMode::ReadyAfterDelay, 1.0};
        Game::Scenes::RegisterScenes(settings);
        Engine::SceneManager::LoadScene(Game::Scenes::PreloadScene);
        ASSERT_TRUE(UntilLive());
        // The application brings the pointer's event system (the desktop window adds one); a test adds its own.
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    }
    // The scene's window, shown or not.
    static OfflineEarningsWindow* TheWindow() {
        OfflineEarningsWindow* found = nullptr;
        Engine::World::ForEachObject([&](Engine::GameObject* object) {
            if (object->IsDestroyPending()) return true;
            found = object->GetComponent<OfflineEarningsWindow>();
            return found == nullptr;
        });
        return found;
    }
    static Game::GameInfo& Model() { return *Game::GameInfo::Instance(); }
    static double Gold() { return Model().Currency()->Gold().Value(); }
};

TEST_F(OfflineEarningsPlayTest, TenHoursAwayAtPrestigeTwoPayTheMostPaidForAndTheVideoDoublesItOnce) {
    Game::Data::GameInfoStateData record =
        Played("isle", Engine::Clock::Now().AddSeconds(-10 * 3600).ToFileTime(), 5000);
    record.Island.Prestige.Level = 2;
    record.Island.Prestige.AccumulatedLevel = 2;
    WriteRecord(kMain, record);
    Start();
    ASSERT_EQ(Model().Island()->Prestige().CurrentPrestige().Level().Value(), 2);

    OfflineEarningsWindow* window = TheWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return window->State() == Window::StateWindow::Open; }));
    EXPECT_EQ(IsleTest::WindowKit::Descendant(window->gameObject(), "Panel/CurrentTime")
                  ->GetComponent<Engine::UI::Text>()
                  ->text(),
              Pelm::Time::TimeConvertor::GetStringTime(Model().OfflineEarnings()->Time()));
    const Game::OfflineReward offered = window->Reward();
    EXPECT_GE(offered.Gold, 500);  // the least a pay-out brings
    ValueRecorder<int> got(window->GotReward());
    const double gold = Gold();

    Engine::AdMediation::AdvanceTimeForTests(1.0);  // the first video has loaded
    Pelm::Ads::RewardAdsGroup* rewardAds = Pelm::Ads::Advertisements::Instance()->RewardAds();
    ASSERT_NE(rewardAds, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return rewardAds->IsReadyRewardAds(); }));
    IsleTest::Tap(IsleTest::WindowKit::Descendant(window->gameObject(), "Panel/Double"));
    Engine::AdMediation::AdvanceTimeForTests(1.0);  // the video has played
    ASSERT_TRUE(FramesUntil([&] { return window->State() == Window::StateWindow::Close; }));
    EXPECT_EQ(got.values, std::vector<int>{2});
    EXPECT_DOUBLE_EQ(window->Reward().Gold, 2 * offered.Gold);
    EXPECT_DOUBLE_EQ(window->Reward().ResearchPoints, 2 * offered.ResearchPoints);
    EXPECT_DOUBLE_EQ(Gold(), gold + 2 * offered.Gold);
    const double paidOut = Gold();

    // The scene built anew (as a prestige does): the time away was offered for this start already.
    Engine::SceneManager::LoadScene(Game::Scenes::GameScene);
    ASSERT_TRUE(UntilLive(2));
    Frames(70);
    ASSERT_NE(TheWindow(), nullptr);
    EXPECT_EQ(TheWindow()->State(), Window::StateWindow::Close);

    // The next start, right after: the pay-out comes back from the save, and nothing is paid again.
    Quit();
    const auto saved = ReadRecord(kMain);
    ASSERT_TRUE(saved.has_value());
    EXPECT_DOUBLE_EQ(saved->Currency.Gold.ToDouble(), paidOut);
    EXPECT_EQ(saved->Island.Prestige.Level, 2);
    Start();
    Frames(70);
    EXPECT_EQ(TheWindow()->State(), Window::StateWindow::Close);
    EXPECT_DOUBLE_EQ(Gold(), paidOut);
}

}  // namespace
