/*
 * Starts the mediation SDK and holds back its rewarded and banner parts until it has answered.
 * Init passes this object as the listener, and the answer is posted to the main thread, where
 * HandleInitializationFinished sets _isInitialized and sets up both parts. Until then the network
 * reports no video and refuses shows.
 */
#include "framework/services/ads/mediation/MediationNetwork.h"

#include <utility>

#include "engine/core/MainThread.h"

namespace Pelm::Ads::Networks::Mediation {

namespace {
constexpr int kRewardedVideo = Engine::AdMediation::REWARDED_VIDEO;
}

void MediationNetwork::Init(bool isTestMode) {
    if (!self_.IsSet()) self_ = this;  // written before the SDK can call back, never again
    Engine::AdMediation::Initialize(_appKey, AdTypes, this);
    Engine::AdMediation::SetTesting(isTestMode);
}

void MediationNetwork::OnInitializationFinished(const std::vector<std::string>&) {
    Engine::MainThread::Post([self = self_] {
        if (MediationNetwork* network = self.get()) network->HandleInitializationFinished();
    });
}

void MediationNetwork::HandleInitializationFinished() {
    _isInitialized = true;
    if (_rewardAds) _rewardAds->Init();
    if (_banner) _banner->Init(false);
}

bool MediationNetwork::IsReadyRewardAds() const {
    // The flag is tested first, so the SDK is not asked before it has finished starting.
    return _isInitialized && Engine::AdMediation::IsLoaded(kRewardedVideo) &&
           Engine::AdMediation::CanShow(kRewardedVideo);
}

bool MediationNetwork::ShowRewardAds(std::function<void()> callback) {
    // False lets the rewarded group ask the next network in its list.
    if (!_isInitialized || !_rewardAds) return false;
    return _rewardAds->Show(std::move(callback));
}

void MediationNetwork::OnDestroy() { Engine::AdMediation::RemoveInitializationListener(this); }

}  // namespace Pelm::Ads::Networks::Mediation
