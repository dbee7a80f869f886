// The interstitial placeholder: every _adInterval seconds of frame time it
// shows the countdown panel; the count starts again once the panel is done.
// No interstitial ad is ever requested.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/ads/InterstitialAdTime.h"

namespace Pelm::Ads {

class InterstitialAdLauncher : public Engine::Behaviour {
public:
    // Binds the launcher to the full-screen ad switch of the ad removal.
    // Nothing in the game calls it, so the placeholder runs for everyone.
    void Init();
    void SetActive(bool isActive) { _isActive = isActive; }
    void ResetValue() { _currentInterval = 0; }

    bool IsActive() const { return _isActive; }
    bool IsShowing() const { return _isLoaded; }
    float CurrentInterval() const { return _currentInterval; }

    // Scene setup.
    void SetInterstitialAdTime(UI::InterstitialAdTime* panel) { _interstitialAdTime = panel; }
    void SetAdInterval(float seconds) { _adInterval = seconds; }

    void Update() override;

private:
    void OnReady();

    Engine::Ref<UI::InterstitialAdTime> _interstitialAdTime;
    float _adInterval = 150;
    bool _isActive = true;
    bool _isLoaded = false;
    float _currentInterval = 0;
    Pelm::ScopedConnection ready_;
    Pelm::ScopedConnection activeChanged_;
};

}  // namespace Pelm::Ads
