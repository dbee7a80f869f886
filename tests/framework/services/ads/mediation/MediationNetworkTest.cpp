/*
 * Runs the mediation adapter with its video and banner parts against the engine's ad SDK, mostly
 * through the same ad groups the game uses. The SDK answers on its own thread and the answers are
 * queued for the main thread, so a test has to wait for the SDK and then step frames before it
 * sees a result; Settle does both. BuildMediation chooses how the SDK behaves, wires the adapter
 * and puts it first in the network list. Delays follow a clock that stands still unless a test
 * moves it.
 */
#include "framework/services/ads/mediation/MediationNetwork.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/services/AdMediation.h"
#include "framework/EventRecorder.h"
#include "framework/services/ads/AdsFixture.h"
#include "framework/services/ads/mediation/BannerMediationAds.h"
#include "framework/services/ads/mediation/RewardMediationAds.h"

namespace {

using Engine::AdMediation;
using Engine::AdMediationBehaviour;
using Engine::AdMediationMode;
using Pelm::Ads::BannerData;
using Pelm::Ads::LoadingAdsType;
using Pelm::Ads::Networks::Mediation::BannerMediationAds;
using Pelm::Ads::Networks::Mediation::MediationNetwork;
using Pelm::Ads::Networks::Mediation::RewardMediationAds;

constexpr int kVideo = AdMediation::REWARDED_VIDEO;

// How long a test waits for the stand-in's thread: a safety net, not a measure of speed.
constexpr double kPatience = 60;

// The stand-in runs on its hand-moved clock: its delays run out only when a test moves it.
class MediationNetworkTest : public IsleTest::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        AdMediation::UseManualTimeForTests();
        Engine::MainThread::ResetForTests();
    }
    void TearDown() override {
        // The adapter goes first, while the main-thread queue its answers pass through is still in
        // place.
        AdsTest::TearDown();  // destroys the adapter, which unhooks itself
        Engine::MainThread::ResetForTests();
    }

    // The ad scene with the mediation network first and, optionally, a hand-driven network after it.
    void BuildMediation(AdMediationMode mode, bool withSecondNetwork = false) {
        // Set before Init, because Init already asks for the first video. The zero delay lets
        // answers come without the clock being moved.
        AdMediation::SetBehaviour(AdMediationBehaviour{mode, 0.0});
        Engine::GameObject* object = Engine::GameObject::Create("Mediation");
        // Kept inactive until the parts and the key are set, so the adapter does not start half
        // wired.
        object->SetActive(false);
        reward = object->AddComponent<RewardMediationAds>();
        banner = object->AddComponent<BannerMediationAds>();
        network = object->AddComponent<MediationNetwork>();
        network->SetRewardAds(reward);
        network->SetBanner(banner);
        network->SetAppKey("isle-key");
        object->SetActive(true);

        // Starts the groups and the entry point with a list that lacks the mediation network. The
        // hand-driven one, if wanted, gets its Init here and not again below.
        BuildAds(withSecondNetwork ? 1 : 0, /*testMode=*/true);
        std::vector<Pelm::Ads::AdsNetwork*> list{network};
        // Order in the list is order of asking: mediation is at Index 1 and the hand-driven
        // network at Index 2.
        if (withSecondNetwork) list.push_back(networks[0]);
        networksList->SetAdsNetworks(list);
        network->Init(true);  // the entry point ran before the list was complete
        Settle();
    }

    // Lets the SDK answer and the main thread take the answers in.
    static void Settle() {
        // Several rounds, because an answer taken in on the main thread can start another request,
        // such as the next video after a close. A failed ASSERT leaves this helper but not the
        // test that called it.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(AdMediation::WaitForIdle(kPatience));
            Frames(1);
        }
    }

    RewardMediationAds* reward = nullptr;
    BannerMediationAds* banner = nullptr;
    MediationNetwork* network = nullptr;
};

TEST_F(MediationNetworkTest, InitialisationAsksForBothTypesAndCachesAVideoByHand) {
    BuildMediation(AdMediationMode::ReadyAfterDelay);
    EXPECT_EQ(AdMediation::AppKey(), "isle-key");
    EXPECT_TRUE(AdMediation::IsInitialized(MediationNetwork::AdTypes));
    EXPECT_EQ(MediationNetwork::AdTypes, 136);
    EXPECT_TRUE(AdMediation::IsTesting());
    // With automatic caching off, the adapter has to ask for each video itself, the next one
    // included.
    EXPECT_FALSE(AdMediation::IsAutoCache(kVideo));
    EXPECT_FALSE(AdMediation::IsBannerAnimation());
    EXPECT_TRUE(network->IsInitialized());
    // The type still says Loading although a video is in, as the next line shows. Whether a video
    // can be shown is a separate question, so the type must not be used for it.
    EXPECT_EQ(reward->LoadingAdsType(), LoadingAdsType::Loading);
    EXPECT_TRUE(network->IsReadyRewardAds());
    EXPECT_TRUE(rewardAds->IsReadyRewardAds());
}

TEST_F(MediationNetworkTest, AnUninitialisedNetworkIsNotReadyAndTakesNoShow) {
    Engine::GameObject* object = Engine::GameObject::Create("Mediation");
    // No parts are attached and Init has not run, so both calls must return false before they need
    // either part.
    auto* lone = object->AddComponent<MediationNetwork>();
    EXPECT_FALSE(lone->IsReadyRewardAds());
    EXPECT_FALSE(lone->ShowRewardAds([] {}));
}

TEST_F(MediationNetworkTest, AWatchedVideoPaysOutOnTheMainThreadAndTheNextIsCached) {
    BuildMediation(AdMediationMode::ReadyAfterDelay);
    int rewards = 0;
    bool onMainThread = false;
    rewardAds->TryLoadingRewardAds([&] {
        ++rewards;
        onMainThread = Engine::MainThread::IsMainThread();
    });
    EXPECT_FALSE(overlay->activeSelf());
    // Waits for the SDK without stepping a frame, so the answers are queued but not yet delivered.
    ASSERT_TRUE(AdMediation::WaitForIdle(kPatience));
    EXPECT_EQ(rewards, 0);  // the SDK's answers wait for the main thread
    Settle();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(onMainThread);
    EXPECT_TRUE(AdMediation::IsLoaded(kVideo));  // asked for again after the close
    EXPECT_TRUE(network->IsReadyRewardAds());
}

TEST_F(MediationNetworkTest, AFailedLoadIsRetriedOnlyAtTheNextShow) {
    BuildMediation(AdMediationMode::AlwaysFailing);
    // The failure stands after three rounds of Settle: the adapter does not retry by itself.
    EXPECT_EQ(reward->LoadingAdsType(), LoadingAdsType::Error);
    EXPECT_FALSE(network->IsReadyRewardAds());
    // Called on the video part directly, since through the group an unready network would open the
    // overlay instead. The show is refused, but the same call asks for a new video.
    EXPECT_FALSE(reward->Show([] {}));
    EXPECT_EQ(reward->LoadingAdsType(), LoadingAdsType::Loading);  // asked again
    Settle();
    EXPECT_EQ(reward->LoadingAdsType(), LoadingAdsType::Error);
}

TEST_F(MediationNetworkTest, WithNoVideoEverReadyTheOverlayClosesAfterTenChecks) {
    BuildMediation(AdMediationMode::NeverReady);
    // No answer ever comes, so the type never turns to Error. The group's ten checks are what end
    // the wait, not a failure report.
    EXPECT_EQ(reward->LoadingAdsType(), LoadingAdsType::Loading);
    int rewards = 0;
    rewardAds->TryLoadingRewardAds([&] { ++rewards; });
    EXPECT_TRUE(overlay->activeSelf());
    Seconds(9);
    EXPECT_TRUE(overlay->activeSelf());
    Seconds(1);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(rewards, 0);
}

TEST_F(MediationNetworkTest, ALoadedBannerReportsItsHeldHeight) {
    BuildMediation(AdMediationMode::ReadyAfterDelay);
    // Installed before Show, because the first warning is written during that call.
    Engine::LogCapture log;
    ValueRecorder<BannerData> loading(bannerAds->Loading());
    CallCounter loaded(bannerAds->Loaded());
    EXPECT_EQ(bannerAds->GetData(), (BannerData{0, 0}));
    bannerAds->Show();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Banner is requested"));
    Settle();
    // The size arrives while Settle steps frames, not inside Show, so the recorders had to be
    // attached beforehand.
    EXPECT_EQ(loading.values, std::vector<BannerData>{(BannerData{0, 350})});
    EXPECT_EQ(loaded.count, 1);
    EXPECT_TRUE(bannerAds->IsLoaded());
    EXPECT_EQ(bannerAds->GetData(), (BannerData{0, 350}));
    EXPECT_EQ(banner->LoadingAdsType(), LoadingAdsType::Ready);
    EXPECT_TRUE(AdMediation::IsBannerVisible());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "350"));
    bannerAds->Hide();
    // Checked without Settle: hiding takes effect in the SDK within the call.
    EXPECT_FALSE(AdMediation::IsBannerVisible());
}

TEST_F(MediationNetworkTest, AFailedMediationBannerFallsBackToTheNextNetwork) {
    BuildMediation(AdMediationMode::AlwaysFailing, /*withSecondNetwork=*/true);
    bannerAds->Show();
    // The failure has not reached the main thread yet, so the second network is left alone until
    // Settle.
    EXPECT_EQ(banners[0]->loads, 0);
    Settle();
    EXPECT_EQ(banner->LoadingAdsType(), LoadingAdsType::Error);
    EXPECT_FALSE(banner->IsActive());
    // Still 2 and not 0, because the second banner has been asked and has not answered.
    EXPECT_EQ(bannerAds->Index(), 2);
    EXPECT_EQ(banners[0]->loads, 1);
}

TEST_F(MediationNetworkTest, AnAdapterGoneWhileAVideoPlaysHearsNothingMore) {
    BuildMediation(AdMediationMode::ReadyAfterDelay);
    // Changed after the build, so the first video was cached without delay and can be shown at
    // once. What the SDK does from now on takes half a second of a clock that is standing still.
    AdMediation::SetBehaviour(AdMediationBehaviour{AdMediationMode::ReadyAfterDelay, 0.5});
    int rewards = 0;
    rewardAds->TryLoadingRewardAds([&] { ++rewards; });
    bannerAds->Show();
    Settle();
    Engine::Object::Destroy(network->gameObject());
    Frames(1);  // gone before the video ends
    // Moves the clock by exactly the delay, so the end of the video comes due with no adapter left
    // to hear it. A callback that still got through would raise rewards to 1.
    AdMediation::AdvanceTimeForTests(0.5);
    Settle();
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(AdMediation::IsLoaded(AdMediation::BANNER_BOTTOM));  // the banner went with it
}

}  // namespace
