/*
 * Walks the network list until one banner loads, driven by the banners' own events. Show starts
 * the walk, TryNetwork subscribes to one banner and loads it, and OnBannerLoaded either ends the
 * walk or steps to the next network. _index carries the state between these calls: it is one more
 * than the list position, and any value but 0 blocks Show.
 */
#include "framework/services/ads/BannerAdsGroup.h"

#include "framework/services/ads/DisabledAds.h"

namespace Pelm::Ads {

void BannerAdsGroup::Show() {
    const Disabling::DisabledAds* disabledAds = Disabling::DisabledAds::Instance();
    if ((disabledAds && disabledAds->IsPurchased()) || _index != 0) return;
    _index = 1;
    TryNetwork();
}

void BannerAdsGroup::TryNetwork() {
    // A network without a banner slot counts as one whose banner failed.
    for (;;) {
        AdsNetwork* network = nullptr;
        if (!_adsNetworks || !_adsNetworks->TryGetByIndex(_index - 1, network)) {
            // With three entries and the second one gone, _index 2 means position 1, which is
            // below 3, so the walk goes on; _index 4 means position 3, so it ends and the group is
            // idle.
            if (_adsNetworks && _index - 1 < _adsNetworks->Count()) {
                ++_index;  // a network that is gone
                continue;
            }
            _index = 0;
            return;
        }
        BannerAds* banner = network->Banner();
        if (!banner) {
            ++_index;
            continue;
        }
        _currentAdsNetwork = network;
        // Both subscriptions come before Load because a banner may answer inside that call, as
        // EmptyBannerAds does. OnBannerLoaded may then have moved on to another network by the
        // time Load returns, so nothing here may touch the state afterwards.
        bannerLoading_ = banner->Loading().Subscribe([this](BannerData data) { OnBannerLoading(data); });
        bannerLoaded_ = banner->Loaded().Subscribe([this](LoadingAdsType type) { OnBannerLoaded(type); });
        banner->Load();
        return;
    }
}

void BannerAdsGroup::OnBannerLoading(BannerData data) {
    bannerLoading_.Disconnect();
    loading_.Raise(data);
}

void BannerAdsGroup::OnBannerLoaded(LoadingAdsType type) {
    // Dropped before TryNetwork runs, which stores the next banner's connection in the same
    // member.
    bannerLoaded_.Disconnect();
    if (type != LoadingAdsType::Ready) {
        // A failed network may not have reported a size; it is not listened to any more.
        bannerLoading_.Disconnect();
        _currentAdsNetwork.reset();
        ++_index;
        TryNetwork();
        return;
    }
    isLoaded_ = true;
    loaded_.Raise();
}

void BannerAdsGroup::Hide() {
    if (_adsNetworks) {
        for (AdsNetwork* network : _adsNetworks->Networks()) {
            BannerAds* banner = network->Banner();
            if (banner && banner->IsActive()) banner->Hide();
        }
    }
    loaded_.Raise();
}

BannerData BannerAdsGroup::GetData() const {
    if (_adsNetworks) {
        for (AdsNetwork* network : _adsNetworks->Networks()) {
            const BannerAds* banner = network->Banner();
            if (banner && banner->IsActive()) return banner->GetData();
        }
    }
    return BannerData{0, 0};
}

}  // namespace Pelm::Ads
