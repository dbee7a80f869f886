/*
 * Runs a rewarded action from the request to the pay-out. TryLoadingRewardAds shows a video at
 * once or starts the WaitForRewardAds routine, which polls the networks behind the overlay. Both
 * paths end in ShowRewardAds, which wraps the caller's callback so that the group's own event
 * follows it.
 */
#include "framework/services/ads/RewardAdsGroup.h"

#include <utility>

namespace Pelm::Ads {

void RewardAdsGroup::Init(bool isTestMode) {
    _isInitialized = true;
    _isTestMode = isTestMode;
}

bool RewardAdsGroup::IsReadyRewardAds() const {
    if (!_isInitialized || !_adsNetworks) return false;
    for (AdsNetwork* network : _adsNetworks->Networks())
        if (network->IsReadyRewardAds()) return true;
    return false;
}

void RewardAdsGroup::ShowRewardAds(const std::function<void()>& callback) {
    if (!_adsNetworks) return;
    // The pay-out comes frames later; the group may be gone by then.
    Engine::Ref<RewardAdsGroup> self(this);
    const std::function<void()> paidOut = [self, callback] {
        if (callback) callback();
        // Looked up only after the callback, which may itself have destroyed the group.
        if (RewardAdsGroup* group = self.get()) group->rewardAdsReceived_.Raise();
    };
    for (AdsNetwork* network : _adsNetworks->Networks())
        if (network->ShowRewardAds(paidOut)) return;
}

void RewardAdsGroup::TryLoadingRewardAds(std::function<void()> callback) {
    if (IsReadyRewardAds()) {
        ShowRewardAds(callback);
        return;
    }
    // A new request replaces a waiting one, whose callback is then not called.
    StopWaiting();
    _waitRoutine = StartRoutine(WaitForRewardAds(std::move(callback)));
}

void RewardAdsGroup::StopWaiting() {
    loadingClosed_.Disconnect();
    StopRoutine(_waitRoutine);
    _waitRoutine = {};
}

// The callback is taken by value so that it lives in the routine across the waits.
Engine::Routine RewardAdsGroup::WaitForRewardAds(std::function<void()> callback) {
    if (_loadingAds) {
        loadingClosed_ = _loadingAds->Closed().Subscribe([this] { StopWaiting(); });
        _loadingAds->Open();
    }
    int budget = ReadyChecks;
    for (;;) {
        // The wait comes before the check, since the caller has just found nothing ready. Checks
        // fall at about 1, 2 and so on up to 10 seconds, and the tenth still counts because
        // readiness is tested before the budget.
        co_await Engine::WaitForSeconds{CheckInterval};
        --budget;
        if (IsReadyRewardAds()) {
            // Shown before the overlay closes, because its Closed event is bound to StopWaiting,
            // which stops this routine.
            ShowRewardAds(callback);
            if (_loadingAds) _loadingAds->Close();
            co_return;
        }
        if (budget <= 0) {
            if (_loadingAds) _loadingAds->Close();
            co_return;
        }
    }
}

}  // namespace Pelm::Ads
