/*
 * Loads rewarded videos one at a time, shows them and pays out the reward. Automatic caching is
 * off, so each load is requested here: at Init, after a video closes or fails to show, and in Show
 * after a failed load. SDK callbacks go through Post to handlers on the main thread, which alone
 * touch loadingAdsType_ and the stored callback along with Init and Show.
 */
#include "framework/services/ads/mediation/RewardMediationAds.h"

#include <utility>

#include "engine/core/MainThread.h"

namespace Pelm::Ads::Networks::Mediation {

namespace {
constexpr int kRewardedVideo = Engine::AdMediation::REWARDED_VIDEO;
}

void RewardMediationAds::Init() {
    if (!self_.IsSet()) self_ = this;  // written before the SDK can call back, never again
    Engine::AdMediation::SetAutoCache(kRewardedVideo, false);
    // Registered before the first Cache call so that its result is not missed.
    Engine::AdMediation::SetRewardedVideoCallbacks(this);
    loadingAdsType_ = ::Pelm::Ads::LoadingAdsType::Loading;
    Engine::AdMediation::Cache(kRewardedVideo);
}

bool RewardMediationAds::Show(std::function<void()> callback) {
    // Stored before the video starts, since HandleFinished reads it later.
    OnGiveReward = std::move(callback);
    if (Engine::AdMediation::IsLoaded(kRewardedVideo) && Engine::AdMediation::CanShow(kRewardedVideo)) {
        Engine::AdMediation::Show(kRewardedVideo);
        return true;
    }
    // Only a failed load is requested again; in the Loading state a second call leaves the request
    // alone.
    if (loadingAdsType_ == ::Pelm::Ads::LoadingAdsType::Error) {
        loadingAdsType_ = ::Pelm::Ads::LoadingAdsType::Loading;
        Engine::AdMediation::Cache(kRewardedVideo);
    }
    return false;
}

void RewardMediationAds::OnDestroy() {
    // Blocks until a callback under way has finished, so none can reach a dead object.
    Engine::AdMediation::RemoveRewardedVideoCallbacks(this);
}

// The handler travels as a member pointer, so one function does the thread change and the check
// that the object still exists for every callback.
void RewardMediationAds::Post(void (RewardMediationAds::*handler)()) {
    Engine::MainThread::Post([self = self_, handler] {
        if (RewardMediationAds* ads = self.get()) (ads->*handler)();
    });
}

void RewardMediationAds::OnRewardedVideoLoaded(bool) { Post(&RewardMediationAds::HandleLoaded); }
void RewardMediationAds::OnRewardedVideoFailedToLoad() { Post(&RewardMediationAds::HandleFailedToLoad); }
void RewardMediationAds::OnRewardedVideoShowFailed() { Post(&RewardMediationAds::HandleShowFailed); }
void RewardMediationAds::OnRewardedVideoShown() {}
void RewardMediationAds::OnRewardedVideoFinished(double, const std::string&) {
    Post(&RewardMediationAds::HandleFinished);
}
void RewardMediationAds::OnRewardedVideoClosed(bool) { Post(&RewardMediationAds::HandleClosed); }
void RewardMediationAds::OnRewardedVideoExpired() {}
void RewardMediationAds::OnRewardedVideoClicked() {}

void RewardMediationAds::HandleLoaded() { loadingAdsType_ = ::Pelm::Ads::LoadingAdsType::Loading; }

// No new request is made here; the Error state lets the next Show call make one.
void RewardMediationAds::HandleFailedToLoad() { loadingAdsType_ = ::Pelm::Ads::LoadingAdsType::Error; }

void RewardMediationAds::HandleShowFailed() {
    loadingAdsType_ = ::Pelm::Ads::LoadingAdsType::Loading;
    Engine::AdMediation::Cache(kRewardedVideo);
}

// The reward hangs on the finished callback, not on closing, so closing alone pays nothing.
void RewardMediationAds::HandleFinished() {
    if (OnGiveReward) OnGiveReward();
}

void RewardMediationAds::HandleClosed() {
    loadingAdsType_ = ::Pelm::Ads::LoadingAdsType::Loading;
    // The shown video is used up, so the next one is requested right away.
    Engine::AdMediation::Cache(kRewardedVideo);
}

}  // namespace Pelm::Ads::Networks::Mediation
