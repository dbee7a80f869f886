// The ad network behind the mediation SDK: one SDK for rewarded videos and the
// bottom banner. Initialisation asks for both types; the SDK answers on its
// own thread and the answer is handled on the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/AdMediation.h"
#include "framework/services/ads/AdsNetwork.h"
#include "framework/services/ads/mediation/RewardMediationAds.h"

namespace Pelm::Ads::Networks::Mediation {

class MediationNetwork : public AdsNetwork, public Engine::IAdInitializationListener {
public:
    static constexpr int AdTypes = Engine::AdMediation::REWARDED_VIDEO | Engine::AdMediation::BANNER_BOTTOM;

    BannerAds* Banner() const override { return _banner.get(); }
    void Init(bool isTestMode) override;
    bool IsReadyRewardAds() const override;
    bool ShowRewardAds(std::function<void()> callback) override;
    bool IsInitialized() const { return _isInitialized; }

    // SDK thread; the errors are not looked at.
    void OnInitializationFinished(const std::vector<std::string>& errors) override;

    void OnDestroy() override;

    // Scene setup.
    void SetRewardAds(RewardMediationAds* rewardAds) { _rewardAds = rewardAds; }
    void SetBanner(BannerAds* banner) { _banner = banner; }
    void SetAppKey(std::string appKey) { _appKey = std::move(appKey); }

private:
    void HandleInitializationFinished();

    Engine::Ref<RewardMediationAds> _rewardAds;
    Engine::Ref<BannerAds> _banner;
    std::string _appKey;
    bool _isInitialized = false;
    Engine::Ref<MediationNetwork> self_;  // made on the main thread, read by the SDK's
};

}  // namespace Pelm::Ads::Networks::Mediation
