// One network's banner slot. Loading carries the banner's size once it is
// known; Loaded reports how the load ended.
#pragma once

#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/services/ads/BannerData.h"
#include "framework/services/ads/LoadingAdsType.h"

namespace Pelm::Ads {

class BannerAds : public Engine::Behaviour {
public:
    Pelm::Event<BannerData>& Loading() { return loading_; }
    Pelm::Event<::Pelm::Ads::LoadingAdsType>& Loaded() { return loaded_; }

    // A banner of this network is up.
    bool IsActive() const { return isActive_; }
    ::Pelm::Ads::LoadingAdsType LoadingAdsType() const { return loadingAdsType_; }
    void SetLoadingAdsType(::Pelm::Ads::LoadingAdsType type) { loadingAdsType_ = type; }

    virtual void Init(bool isTestMode) = 0;
    virtual void Load() = 0;
    virtual void Hide() = 0;
    virtual BannerData GetData() const = 0;

protected:
    void SetIsActive(bool isActive) { isActive_ = isActive; }
    // Raises Loaded with the current load state.
    void OnLoad() { loaded_.Raise(loadingAdsType_); }
    void OnLoading(BannerData data) { loading_.Raise(data); }

private:
    Pelm::EventSource<BannerData> loading_;
    Pelm::EventSource<::Pelm::Ads::LoadingAdsType> loaded_;
    bool isActive_ = false;
    ::Pelm::Ads::LoadingAdsType loadingAdsType_ = ::Pelm::Ads::LoadingAdsType::Error;
};

}  // namespace Pelm::Ads
