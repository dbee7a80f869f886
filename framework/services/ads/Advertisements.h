// The ad entry point of the scene: initialises the networks and the rewarded
// group at creation and hands out the rewarded and banner groups.
#pragma once

#include "engine/core/Object.h"
#include "framework/common/SingletonBehaviour.h"
#include "framework/services/ads/AdsNetworks.h"
#include "framework/services/ads/BannerAdsGroup.h"
#include "framework/services/ads/RewardAdsGroup.h"

namespace Pelm::Ads {

class Advertisements : public Pelm::Common::SingletonBehaviour<Advertisements> {
public:
    RewardAdsGroup* RewardAds() const { return _rewardAdsGroup.get(); }
    BannerAdsGroup* BannerAds() const { return _bannerAdsGroup.get(); }
    bool IsTestMode() const { return _isTestMode; }

    // Scene setup.
    void SetAdsNetworks(AdsNetworks* networks) { _adsNetworks = networks; }
    void SetRewardAdsGroup(RewardAdsGroup* group) { _rewardAdsGroup = group; }
    void SetBannerAdsGroup(BannerAdsGroup* group) { _bannerAdsGroup = group; }
    void SetIsTestMode(bool isTestMode) { _isTestMode = isTestMode; }

protected:
    void OnAwake() override;

private:
    Engine::Ref<AdsNetworks> _adsNetworks;
    Engine::Ref<RewardAdsGroup> _rewardAdsGroup;
    Engine::Ref<BannerAdsGroup> _bannerAdsGroup;
    bool _isTestMode = false;
};

}  // namespace Pelm::Ads
