/*
 * Finds the banner group once in Awake, stores its data at each load and drops both subscriptions
 * on destruction; without a group it subscribes to nothing.
 */
#include "framework/ui/ads/SafeAreaOffsetBanner.h"

#include "framework/services/ads/Advertisements.h"

namespace Pelm::Ads::UI {

void SafeAreaOffsetBanner::Awake() {
    Advertisements* advertisements = Advertisements::Instance();
    _bannerGroupAds = advertisements ? advertisements->BannerAds() : nullptr;
    if (!_bannerGroupAds) return;
    loaded_ = _bannerGroupAds->Loaded().Subscribe([this] {
        if (_bannerGroupAds) bannerData_ = _bannerGroupAds->GetData();
    });
    loading_ = _bannerGroupAds->Loading().Subscribe([](BannerData) {});
    // A banner that loaded before the subscription was made is picked up here instead of waiting
    // for its next load.
    if (_bannerGroupAds->IsLoaded()) bannerData_ = _bannerGroupAds->GetData();
}

void SafeAreaOffsetBanner::OnDestroy() {
    loaded_.Disconnect();
    loading_.Disconnect();
}

}  // namespace Pelm::Ads::UI
