/*
 * Runs the launcher on game time and watches the countdown panel it opens. After 150 counted
 * seconds the panel shows 2, then 1, then closes, and the interval starts again from zero. The
 * first two tests never call Init, so the launcher counts without it; Init is what ties it to the
 * full-screen switch.
 */
#include "framework/services/ads/InterstitialAdLauncher.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/services/ads/AdsFixture.h"

namespace {

using Pelm::Ads::InterstitialAdLauncher;
using Pelm::Ads::UI::InterstitialAdTime;

class InterstitialAdLauncherTest : public IsleTest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        Engine::GameObject* panelObject = Engine::GameObject::Create("Countdown");
        label = panelObject->AddComponent<Engine::UI::Text>();
        panel = panelObject->AddComponent<InterstitialAdTime>();
        panel->SetTimerDisplay(label);
        // Hidden at the start, since Showing reads this flag and would otherwise be true before
        // any countdown.
        panelObject->SetActive(false);
        launcher = Engine::GameObject::Create("Launcher")->AddComponent<InterstitialAdLauncher>();
        launcher->SetInterstitialAdTime(panel);
    }
    bool Showing() const { return panel->gameObject()->activeSelf(); }

    Engine::UI::Text* label = nullptr;
    InterstitialAdTime* panel = nullptr;
    InterstitialAdLauncher* launcher = nullptr;
};

TEST_F(InterstitialAdLauncherTest, TheCountdownShowsTwoThenOneEvery150SecondsOfFrameTime) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // One round takes 152 seconds: 150 of waiting and 2 of countdown. The second round would
        // open early if the countdown seconds counted towards the next wait.
        Seconds(149);
        EXPECT_FALSE(Showing());
        Seconds(1);
        ASSERT_TRUE(Showing());
        EXPECT_EQ(label->text(), "2");
        Seconds(1);
        EXPECT_EQ(label->text(), "1");
        EXPECT_TRUE(Showing());
        Seconds(1);
        EXPECT_FALSE(Showing());
        EXPECT_EQ(label->text(), "2");
        EXPECT_FLOAT_EQ(launcher->CurrentInterval(), 0);  // the count restarts only now
    }
}

TEST_F(InterstitialAdLauncherTest, AnInactiveLauncherDoesNotCount) {
    launcher->SetActive(false);
    Seconds(300);
    EXPECT_FALSE(Showing());
    EXPECT_FLOAT_EQ(launcher->CurrentInterval(), 0);
    launcher->SetActive(true);
    Seconds(100);
    launcher->ResetValue();
    // 200 active seconds have passed in all, more than the 150 needed, but the reset leaves 100
    // counted.
    Seconds(100);
    EXPECT_FALSE(Showing());
}

TEST_F(InterstitialAdLauncherTest, InitFollowsTheFullScreenSwitch) {
    // Made before Init, which takes the switch from it.
    MakeDisabledAds(false, 0);
    launcher->Init();
    EXPECT_TRUE(launcher->IsActive());
    disabledAds->FullScreenAdState().SetIsActive(false);
    EXPECT_FALSE(launcher->IsActive());
    Seconds(200);
    EXPECT_FALSE(Showing());
}

}  // namespace
