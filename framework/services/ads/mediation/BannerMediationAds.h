// The banner half of the mediation adapter: the bottom banner. SDK callbacks
// are posted to the main thread and handled there.
#pragma once

#include "engine/core/Object.h"
#include "engine/services/AdMediation.h"
#include "framework/services/ads/BannerAds.h"

namespace Pelm::Ads::Networks::Mediation {

class BannerMediationAds : public BannerAds, public Engine::IBannerListener {
public:
    // The height the game keeps free for a loaded banner.
    static constexpr float BannerHeight = 350;

    void Init(bool isTestMode) override;
    void Load() override;
    void Hide() override;
    BannerData GetData() const override { return _bannerData; }

    void OnDestroy() override;

    // SDK thread.
    void OnBannerLoaded(int height, bool isPrecache) override;
    void OnBannerFailedToLoad() override;
    void OnBannerShown() override {}
    void OnBannerShowFailed() override {}
    void OnBannerClicked() override {}
    void OnBannerExpired() override {}

private:
    void HandleLoaded();
    void HandleFailedToLoad();

    BannerData _bannerData;
    Engine::Ref<BannerMediationAds> self_;  // made on the main thread, read by the SDK's
};

}  // namespace Pelm::Ads::Networks::Mediation
