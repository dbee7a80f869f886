// A rewarded-ad button with its three faces: watch an ad, spend a coupon, or
// take the reward free because ads are bought off. A click grants in that
// order of preference: free, coupon, then a rewarded video.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/localization/Localized.h"
#include "framework/services/ads/Advertisements.h"
#include "framework/services/ads/DisabledAds.h"
#include "framework/ui/ads/AdsWatching.h"

namespace Pelm::Ads::UI {

class AdsButtonsState : public AdsWatching {
public:
    Pelm::Event<bool>& Watched() override { return watched_; }

    // The same text on the three faces.
    void SetDescription(const std::string& text);

    // The button's click.
    void Watch();

    // Scene setup.
    void SetAdsPanel(Engine::GameObject* panel) { _adsPanel = panel; }
    void SetCouponsPanel(Engine::GameObject* panel) { _couponsPanel = panel; }
    void SetFreeAdsPanel(Engine::GameObject* panel) { _freeAdsPanel = panel; }
    void SetAdsDescription(Pelm::Localizations::Localized* label) { _adsDescription = label; }
    void SetCouponsDescription(Pelm::Localizations::Localized* label) { _couponsDescription = label; }
    void SetFreeAdsDescription(Pelm::Localizations::Localized* label) { _freeAdsDescription = label; }
    void SetWatchButton(Engine::UI::Button* button) { _watchButton = button; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdatePanels();
    Disabling::DisabledAds* TheDisabledAds();

    Engine::Ref<Engine::GameObject> _adsPanel;
    Engine::Ref<Engine::GameObject> _couponsPanel;
    Engine::Ref<Engine::GameObject> _freeAdsPanel;
    Engine::Ref<Pelm::Localizations::Localized> _adsDescription;
    Engine::Ref<Pelm::Localizations::Localized> _couponsDescription;
    Engine::Ref<Pelm::Localizations::Localized> _freeAdsDescription;
    Engine::Ref<Engine::UI::Button> _watchButton;
    Pelm::EventSource<bool> watched_;
    // The store model may be built after this button; looked up again while unset.
    Disabling::DisabledAds* _disabledAds = nullptr;
    Engine::Ref<Advertisements> _advertisements;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection purchased_;
    Pelm::ScopedConnection availableChanged_;
};

}  // namespace Pelm::Ads::UI
