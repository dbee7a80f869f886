// The rewarded-video half of the mediation adapter. Caching is by hand: a new
// video is asked for after every close or failed show, and after a failed
// load only when the next show is tried. The SDK calls back on its own
// thread; every callback is posted to the main thread and handled there.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/services/AdMediation.h"
#include "framework/services/ads/LoadingAdsType.h"

namespace Pelm::Ads::Networks::Mediation {

class RewardMediationAds : public Engine::Behaviour, public Engine::IRewardedVideoListener {
public:
    // Anything but Error means a video is cached or has been asked for.
    ::Pelm::Ads::LoadingAdsType LoadingAdsType() const { return loadingAdsType_; }

    void Init();
    // Keeps the callback for the reward; false when no video could be shown.
    bool Show(std::function<void()> callback);

    void OnDestroy() override;

    // SDK thread.
    void OnRewardedVideoLoaded(bool isPrecache) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShowFailed() override;
    void OnRewardedVideoShown() override;
    void OnRewardedVideoFinished(double amount, const std::string& name) override;
    void OnRewardedVideoClosed(bool finished) override;
    void OnRewardedVideoExpired() override;
    void OnRewardedVideoClicked() override;

private:
    // Runs the handler on the main thread while this component still exists.
    void Post(void (RewardMediationAds::*handler)());
    void HandleLoaded();
    void HandleFailedToLoad();
    void HandleShowFailed();
    void HandleFinished();
    void HandleClosed();

    ::Pelm::Ads::LoadingAdsType loadingAdsType_ = ::Pelm::Ads::LoadingAdsType::Error;
    std::function<void()> OnGiveReward;
    Engine::Ref<RewardMediationAds> self_;  // made on the main thread, read by the SDK's
};

}  // namespace Pelm::Ads::Networks::Mediation
