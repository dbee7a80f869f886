// The entry point of a rewarded action: shows a video when one is ready,
// otherwise opens the waiting overlay and checks again once a second, ten
// times at most. Closing the overlay gives up: no video and no reward.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/services/ads/AdsNetworks.h"
#include "framework/ui/ads/LoadingAds.h"

namespace Pelm::Ads {

class RewardAdsGroup : public Engine::Behaviour {
public:
    static constexpr int ReadyChecks = 10;
    static constexpr double CheckInterval = 1.0;  // seconds of game time

    void Init(bool isTestMode);
    bool IsInitialized() const { return _isInitialized; }
    bool IsTestMode() const { return _isTestMode; }

    // False until initialised; then whether some network, asked in order, has a video.
    bool IsReadyRewardAds() const;
    // The first network that accepts shows; when none does, nothing happens.
    void ShowRewardAds(const std::function<void()>& callback);
    void TryLoadingRewardAds(std::function<void()> callback);
    bool IsWaiting() const { return _waitRoutine.IsRunning(); }
    // Raised after a rewarded video shown through this group has paid out,
    // once the caller's callback has run.
    Pelm::Event<>& RewardAdsReceived() { return rewardAdsReceived_; }

    // Scene setup.
    void SetAdsNetworks(AdsNetworks* networks) { _adsNetworks = networks; }
    void SetLoadingAds(UI::LoadingAds* loadingAds) { _loadingAds = loadingAds; }

private:
    Engine::Routine WaitForRewardAds(std::function<void()> callback);
    void StopWaiting();

    Engine::Ref<AdsNetworks> _adsNetworks;
    Engine::Ref<UI::LoadingAds> _loadingAds;
    bool _isInitialized = false;
    bool _isTestMode = false;
    Engine::RoutineHandle _waitRoutine;
    Pelm::ScopedConnection loadingClosed_;
    Pelm::EventSource<> rewardAdsReceived_;
};

}  // namespace Pelm::Ads
