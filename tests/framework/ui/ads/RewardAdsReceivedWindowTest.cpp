/*
 * Opens the reward popup the way a received reward does and lets time pass until it closes by
 * itself. The object starts inactive, so opening must also switch it on and closing must switch it
 * off.
 */
#include "framework/ui/ads/RewardAdsReceivedWindow.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/EventRecorder.h"
#include "framework/services/ads/AdsFixture.h"
#include "framework/ui/windows/InstantWindowAnimation.h"

namespace {

using Common::RewardAdsReceived::RewardAdsReceivedWindow;
using State = Pelm::UI::Windows::Window::StateWindow;

class RewardAdsReceivedWindowTest : public IsleTest::AdsTest {};

TEST_F(RewardAdsReceivedWindowTest, TheRewardPopupClosesItselfAfterThreeSeconds) {
    BuildAds(0);
    Engine::GameObject* object = Engine::GameObject::Create("RewardPopup");
    // With an animation that takes no time, the window is Open as soon as the request returns.
    object->AddComponent<Pelm::UI::Windows::InstantWindowAnimation>();
    auto* window = object->AddComponent<RewardAdsReceivedWindow>();
    window->SetCkeckActivity(false);
    object->SetActive(false);
    window->Init();
    window->Destroy();  // nothing to tear down

    ValueRecorder<Pelm::UI::Windows::Window*> opening(window->Opening());
    // Works after the Destroy call above, which leaves the window usable.
    window->OnRewardAdsReceived();
    EXPECT_EQ(window->State(), State::Open);
    window->OnRewardAdsReceived();  // already open: no second opening
    EXPECT_EQ(opening.Count(), 1u);
    Seconds(2);
    EXPECT_EQ(window->State(), State::Open);
    // Two seconds plus this one make the three after which it closes.
    Seconds(1);
    EXPECT_EQ(window->State(), State::Close);
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
