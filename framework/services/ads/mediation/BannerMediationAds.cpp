/*
 * Connects the SDK's bottom banner to the events BannerAdsGroup listens to. Load only asks for the
 * banner; the answer arrives on the SDK's thread, is posted to the main thread and ends in
 * HandleLoaded or HandleFailedToLoad. Those two alone change the load state and the active flag,
 * so both stay on the main thread.
 */
#include "framework/services/ads/mediation/BannerMediationAds.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"

namespace Pelm::Ads::Networks::Mediation {

namespace {
constexpr int kBanner = Engine::AdMediation::BANNER_BOTTOM;
}

void BannerMediationAds::Init(bool) {
    if (!self_.IsSet()) self_ = this;  // written before the SDK can call back, never again
    Engine::AdMediation::SetBannerAnimation(false);
    Engine::AdMediation::SetBannerCallbacks(this);
}

void BannerMediationAds::Load() {
    Engine::Debug::LogWarning("Banner is requested");
    Engine::AdMediation::Show(kBanner);
}

void BannerMediationAds::Hide() { Engine::AdMediation::Hide(kBanner); }

void BannerMediationAds::OnDestroy() {
    Engine::AdMediation::RemoveBannerCallbacks(this);
    Engine::AdMediation::Destroy(kBanner);
}

void BannerMediationAds::OnBannerLoaded(int, bool) {
    // The reference is copied into the posted work, which does nothing if the banner is gone when
    // it runs.
    Engine::MainThread::Post([self = self_] {
        if (BannerMediationAds* banner = self.get()) banner->HandleLoaded();
    });
}

void BannerMediationAds::OnBannerFailedToLoad() {
    Engine::MainThread::Post([self = self_] {
        if (BannerMediationAds* banner = self.get()) banner->HandleFailedToLoad();
    });
}

void BannerMediationAds::HandleLoaded() {
    // The height the SDK reports is not used; the reserved BannerHeight is, and the width stays 0.
    _bannerData = BannerData{0, BannerHeight};
    Engine::Debug::LogWarning("Banner is loaded, height " + std::to_string(static_cast<int>(_bannerData.Height)));
    // State and active flag are set before the events: OnLoad sends the current state, and the
    // group's GetData skips inactive banners.
    SetLoadingAdsType(::Pelm::Ads::LoadingAdsType::Ready);
    SetIsActive(true);
    OnLoading(_bannerData);
    OnLoad();
}

void BannerMediationAds::HandleFailedToLoad() {
    SetLoadingAdsType(::Pelm::Ads::LoadingAdsType::Error);
    SetIsActive(false);
    OnLoad();
}

}  // namespace Pelm::Ads::Networks::Mediation
