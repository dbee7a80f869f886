/*
 * Counts frame time up to the interval, opens the countdown panel and waits for its Ready event to
 * start over. _isLoaded marks the panel as open and keeps Update from opening it again.
 */
#include "framework/services/ads/InterstitialAdLauncher.h"

#include "engine/core/Time.h"
#include "framework/services/ads/DisabledAds.h"

namespace Pelm::Ads {

void InterstitialAdLauncher::Init() {
    Disabling::DisabledAds* disabledAds = Disabling::DisabledAds::Instance();
    if (!disabledAds) return;
    FullScreenAdState& state = disabledAds->FullScreenAdState();
    // The event reports only changes, so the current value is copied first.
    _isActive = state.IsActive();
    activeChanged_ = state.ActiveChanged().Subscribe([this](bool isActive) { _isActive = isActive; });
}

void InterstitialAdLauncher::Update() {
    // While inactive the count is frozen, not reset.
    if (!_isActive) return;
    _currentInterval += Engine::Time::deltaTime();
    if (_isLoaded || _currentInterval < _adInterval || !_interstitialAdTime) return;
    _isLoaded = true;
    ready_ = _interstitialAdTime->Ready().Subscribe([this] { OnReady(); });
    _interstitialAdTime->Open();
}

void InterstitialAdLauncher::OnReady() {
    ready_.Disconnect();
    if (_interstitialAdTime) _interstitialAdTime->Close();
    // Time also adds up while the panel is open, so it is cleared here.
    _currentInterval = 0;
    _isLoaded = false;
}

}  // namespace Pelm::Ads
