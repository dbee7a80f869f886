// The bottom banner, tried network by network: a network whose banner fails
// hands over to the next one in the list; when all have failed the group is
// idle again and a later Show starts over from the first.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/services/ads/AdsNetworks.h"
#include "framework/services/ads/BannerData.h"
#include "framework/services/ads/LoadingAdsType.h"

namespace Pelm::Ads {

class BannerAdsGroup : public Engine::Behaviour {
public:
    Pelm::Event<>& Loaded() { return loaded_; }
    Pelm::Event<BannerData>& Loading() { return loading_; }
    bool IsLoaded() const { return isLoaded_; }

    // Nothing while ads are purchased off or a banner is loading or loaded.
    void Show();
    // Hides every network's banner that is up, then raises Loaded. A later
    // Show does nothing: the group stays where it was.
    void Hide();
    // The size of the first banner that is up; (0, 0) when none is.
    BannerData GetData() const;

    // 0 while idle; n while the network at list position n - 1 is being tried.
    int Index() const { return _index; }

    // Scene setup.
    void SetAdsNetworks(AdsNetworks* networks) { _adsNetworks = networks; }

private:
    void TryNetwork();
    void OnBannerLoading(BannerData data);
    void OnBannerLoaded(LoadingAdsType type);

    Engine::Ref<AdsNetworks> _adsNetworks;
    Pelm::EventSource<> loaded_;
    Pelm::EventSource<BannerData> loading_;
    bool isLoaded_ = false;
    int _index = 0;
    Engine::Ref<AdsNetwork> _currentAdsNetwork;
    Pelm::ScopedConnection bannerLoading_;
    Pelm::ScopedConnection bannerLoaded_;
};

}  // namespace Pelm::Ads
