/*
 * Drives a banner group through whole requests: Show asks one network at a time, and each answer
 * either ends the search or passes it on to the next. While a request is out, Index is one past
 * the position of the network being asked, so 1 is the first network and 0 means idle. Manual
 * banners answer inside Answer, so a handover is finished when that call returns and no frames
 * need to pass. The events and GetData are then compared with what the banner reported.
 */
#include "framework/services/ads/BannerAdsGroup.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/EventRecorder.h"
#include "framework/services/ads/AdsFixture.h"
#include "framework/services/ads/EmptyBannerAds.h"
#include "framework/ui/ads/SafeAreaOffsetBanner.h"

namespace {

using Pelm::Ads::BannerData;
using Pelm::Ads::LoadingAdsType;

class BannerAdsGroupTest : public IsleTest::AdsTest {};

TEST_F(BannerAdsGroupTest, AFailedNetworkHandsOverToTheNext) {
    BuildAds(3);
    CallCounter loaded(bannerAds->Loaded());
    ValueRecorder<BannerData> loading(bannerAds->Loading());
    bannerAds->Show();
    EXPECT_EQ(bannerAds->Index(), 1);
    EXPECT_EQ(banners[0]->loads, 1);
    banners[0]->Answer(LoadingAdsType::Error);
    EXPECT_EQ(bannerAds->Index(), 2);
    EXPECT_EQ(banners[1]->loads, 1);
    banners[1]->Answer(LoadingAdsType::Loading);  // anything but Ready counts as failed
    EXPECT_EQ(banners[2]->loads, 1);
    banners[2]->Answer(LoadingAdsType::Ready);
    EXPECT_TRUE(bannerAds->IsLoaded());
    // Two failures and one success raise Loaded once: a failed network is not reported to
    // listeners of the group.
    EXPECT_EQ(loaded.count, 1);
    EXPECT_EQ(loading.values, std::vector<BannerData>{(BannerData{0, 120})});
    EXPECT_EQ(bannerAds->GetData(), (BannerData{0, 120}));

    banners[0]->Answer(LoadingAdsType::Ready);  // a late answer from a network given up on
    EXPECT_EQ(loaded.count, 1);
    EXPECT_EQ(loading.Count(), 1u);
}

TEST_F(BannerAdsGroupTest, AnEmptyBannerFirstFailsAtOnceAndTheSecondNetworkLoads) {
    BuildAds(2);
    auto* empty = networks[0]->gameObject()->AddComponent<Pelm::Ads::EmptyBannerAds>();
    // Swapping the banner after BuildAds works because the group asks the network for it when Show
    // needs it.
    networks[0]->banner = empty;
    ValueRecorder<BannerData> loading(bannerAds->Loading());
    bannerAds->Show();
    // The empty banner sends a {0, 0} size and still counts as failed, so a Loading event alone
    // does not mean a banner is up. It answers inside its own Load, which is why Index is already
    // 2 when Show returns.
    EXPECT_EQ(loading.values, std::vector<BannerData>{(BannerData{0, 0})});
    EXPECT_EQ(bannerAds->Index(), 2);
    EXPECT_EQ(banners[1]->loads, 1);
    EXPECT_EQ(empty->GetData(), (BannerData{0, 0}));
}

TEST_F(BannerAdsGroupTest, ASecondShowDoesNothingUntilEveryNetworkHasFailed) {
    BuildAds(2);
    bannerAds->Show();
    bannerAds->Show();
    EXPECT_EQ(banners[0]->loads, 1);
    banners[0]->Answer(LoadingAdsType::Error);
    banners[1]->Answer(LoadingAdsType::Error);
    // The last failure takes Index from 2 back to 0, and that idle state is what lets the next
    // Show start over.
    EXPECT_EQ(bannerAds->Index(), 0);
    EXPECT_FALSE(bannerAds->IsLoaded());
    bannerAds->Show();  // idle again: from the first network
    EXPECT_EQ(banners[0]->loads, 2);
    banners[0]->Answer(LoadingAdsType::Ready);
    // With a banner up, Show is ignored as well: the counts stay at two loads for the first
    // network and one for the second.
    bannerAds->Show();
    EXPECT_EQ(banners[0]->loads, 2);
    EXPECT_EQ(banners[1]->loads, 1);
}

TEST_F(BannerAdsGroupTest, HideTakesDownTheBannerAndRaisesLoadedButAShowStaysIgnored) {
    BuildAds(2);
    EXPECT_EQ(bannerAds->GetData(), (BannerData{0, 0}));
    bannerAds->Show();
    banners[0]->Answer(LoadingAdsType::Ready);
    // Attached after the Ready answer, so the single count below comes from Hide alone.
    CallCounter loaded(bannerAds->Loaded());
    bannerAds->Hide();
    EXPECT_EQ(banners[0]->hides, 1);
    EXPECT_EQ(banners[1]->hides, 0);  // it was not up
    EXPECT_EQ(loaded.count, 1);
    EXPECT_EQ(bannerAds->GetData(), (BannerData{0, 0}));
    bannerAds->Show();
    EXPECT_EQ(banners[0]->loads, 1);
}

TEST_F(BannerAdsGroupTest, AGroupWithoutNetworksStaysIdle) {
    // This group is never given a list at all, which is a different case from an empty one.
    auto* lonely = Engine::GameObject::Create("Lonely")->AddComponent<Pelm::Ads::BannerAdsGroup>();
    lonely->Show();
    EXPECT_EQ(lonely->Index(), 0);
    EXPECT_FALSE(lonely->IsLoaded());
}

TEST_F(BannerAdsGroupTest, NoBannerWhileAdsAreBoughtOff) {
    // The purchase is in place before the scene starts, so the group never sees a state with ads
    // allowed.
    MakeDisabledAds(true, 0);
    BuildAds(1);
    bannerAds->Show();
    EXPECT_EQ(banners[0]->loads, 0);
    EXPECT_EQ(bannerAds->Index(), 0);
}

TEST_F(BannerAdsGroupTest, TheSafeAreaFollowerReadsTheSizeOnEveryLoad) {
    BuildAds(1);
    auto* follower = Engine::GameObject::Create("SafeArea")->AddComponent<Pelm::Ads::UI::SafeAreaOffsetBanner>();
    EXPECT_EQ(follower->Banner(), (BannerData{0, 0}));
    bannerAds->Show();
    banners[0]->Answer(LoadingAdsType::Ready);
    EXPECT_EQ(follower->Banner(), (BannerData{0, 120}));
    // Taking in the size does not switch the follower on; the two are separate.
    EXPECT_FALSE(follower->IsActive());

    // No load event will reach this one, so it has to read the current size when it starts.
    auto* late = Engine::GameObject::Create("Late")->AddComponent<Pelm::Ads::UI::SafeAreaOffsetBanner>();
    EXPECT_EQ(late->Banner(), (BannerData{0, 120}));  // the group had already loaded
}

}  // namespace
