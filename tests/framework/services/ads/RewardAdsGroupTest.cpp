/*
 * Follows a rewarded-video request from TryLoadingRewardAds to the payout. If a network is ready
 * the group shows at once; otherwise it opens the overlay and checks once a second, up to ten
 * times. The wait ends with a show, with the tenth failed check or with the player closing the
 * overlay. The reward runs when the network calls back, which a test triggers with PayOut, so a
 * show on its own earns nothing.
 */
#include "framework/services/ads/RewardAdsGroup.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/EventRecorder.h"
#include "framework/services/ads/AdsFixture.h"

namespace {

using IsleTest::AdsTest;

class RewardAdsGroupTest : public AdsTest {
protected:
    void Request() {
        rewardAds->TryLoadingRewardAds([this] { ++rewards; });
    }
    int rewards = 0;
};

TEST_F(RewardAdsGroupTest, TheEntryPointInitialisesEveryNetworkInOrderAndTheGroup) {
    BuildAds(2, /*testMode=*/true);
    EXPECT_TRUE(networksList->IsInitialized());
    for (auto* network : networks) {
        // Nothing here calls Init, so the one count comes from activating the scene.
        EXPECT_EQ(network->inits, 1);
        EXPECT_TRUE(network->testMode);
    }
    EXPECT_TRUE(rewardAds->IsInitialized());
    EXPECT_TRUE(rewardAds->IsTestMode());
    EXPECT_EQ(Pelm::Ads::Advertisements::Instance(), advertisements);
    EXPECT_EQ(advertisements->RewardAds(), rewardAds);
    EXPECT_EQ(advertisements->BannerAds(), bannerAds);
}

TEST_F(RewardAdsGroupTest, AGroupNotYetInitialisedIsNeverReady) {
    BuildAds(1);
    networks[0]->ready = true;
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    auto* group = other->AddComponent<Pelm::Ads::RewardAdsGroup>();
    // It shares the list but is not wired to the entry point, so nobody has initialised it. A
    // ready network in the list is not enough until Init has run.
    group->SetAdsNetworks(networksList);
    EXPECT_FALSE(group->IsReadyRewardAds());
    group->Init(false);
    EXPECT_TRUE(group->IsReadyRewardAds());
}

TEST_F(RewardAdsGroupTest, AReadyVideoIsShownAtOnceByTheFirstNetworkThatTakesIt) {
    struct Case {
        bool firstAccepts;
        int firstShows, secondShows;
    };
    const Case cases[] = {{true, 1, 0}, {false, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstAccepts);
        Engine::Application::ResetForTests();
        ResetSingletons();
        // BuildAds appends, so without clearing, networks[0] would still point into the previous
        // case's scene.
        networks.clear();
        banners.clear();
        rewards = 0;
        BuildAds(2);
        // The first network is not ready, yet it is still offered the show first: readiness is
        // asked of the group as a whole, and the show then goes down the list until one accepts.
        networks[1]->ready = true;  // one ready network makes the group ready
        networks[0]->accept = c.firstAccepts;
        Request();
        EXPECT_FALSE(overlay->activeSelf());
        EXPECT_EQ(networks[0]->showCalls, c.firstShows);
        EXPECT_EQ(networks[1]->showCalls, c.secondShows);
        // Paid out by the network that accepted; one that refused has stored no callback.
        networks[c.firstAccepts ? 0 : 1]->PayOut();
        EXPECT_EQ(rewards, 1);
    }
}

TEST_F(RewardAdsGroupTest, WhenNoNetworkTakesTheShowNothingHappens) {
    BuildAds(2);
    for (auto* network : networks) {
        network->ready = true;
        network->accept = false;
    }
    Request();
    // Longer than ten checks, so a wait started by mistake would have run its course.
    Seconds(12);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(rewardAds->IsWaiting());
}

TEST_F(RewardAdsGroupTest, NoVideoWithinTenChecksClosesTheOverlayWithoutAReward) {
    BuildAds(1);
    CallCounter closed(loading->Closed());
    Request();
    EXPECT_TRUE(overlay->activeSelf());
    // The request itself may check readiness, so the baseline is taken after it and the
    // differences count timed checks alone.
    const int checksBefore = networks[0]->readyChecks;
    Seconds(9);
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(networks[0]->readyChecks - checksBefore, 9);
    Seconds(1);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(networks[0]->readyChecks - checksBefore, 10);
    EXPECT_EQ(closed.count, 1);
    EXPECT_FALSE(rewardAds->IsWaiting());

    networks[0]->ready = true;  // too late
    Seconds(5);
    EXPECT_EQ(networks[0]->showCalls, 0);
    EXPECT_EQ(rewards, 0);
}

TEST_F(RewardAdsGroupTest, AVideoReadyAtTheThirdCheckIsShownThenAndTheOverlayCloses) {
    BuildAds(1);
    Request();
    Seconds(2);
    networks[0]->ready = true;
    // Turning ready does not trigger a show by itself; the group notices at its next check, the
    // third.
    EXPECT_EQ(networks[0]->showCalls, 0);
    Seconds(1);
    EXPECT_EQ(networks[0]->showCalls, 1);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(rewardAds->IsWaiting());
    networks[0]->PayOut();
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardAdsGroupTest, APlayerWhoClosesTheOverlayGetsNoVideoEvenIfOneTurnsUpLater) {
    BuildAds(1);
    Request();
    Seconds(2);
    closeButton->Click();
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_FALSE(rewardAds->IsWaiting());
    networks[0]->ready = true;
    // Outlasts the ten checks, so a wait that had survived the click would have found the ready
    // video.
    Seconds(12);
    EXPECT_EQ(networks[0]->showCalls, 0);
    EXPECT_EQ(rewards, 0);
}

TEST_F(RewardAdsGroupTest, ANewRequestWhileWaitingStartsTheTenChecksAgain) {
    BuildAds(1);
    int firstRewards = 0;
    rewardAds->TryLoadingRewardAds([&] { ++firstRewards; });
    Seconds(5);
    Request();
    // 14 seconds after the first request and 9 after the second. Had the count not restarted, the
    // overlay would have closed at 10.
    Seconds(9);
    EXPECT_TRUE(overlay->activeSelf());
    networks[0]->ready = true;
    Seconds(1);
    ASSERT_EQ(networks[0]->showCalls, 1);
    networks[0]->PayOut();
    // The newer request replaces the waiting one, so a single video plays and the first callback
    // is dropped unpaid.
    EXPECT_EQ(firstRewards, 0);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
