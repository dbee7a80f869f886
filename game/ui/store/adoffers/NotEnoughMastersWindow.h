// Opened when a spend of masters fails: one master for a rewarded ad; the
// reward closes the window.
#pragma once

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/localization/Localized.h"
#include "framework/ui/ads/AdsWatching.h"
#include "framework/ui/windows/Window.h"

namespace Purchase::Windows::NotEnoughMasters {

class NotEnoughMastersWindow : public Pelm::UI::Windows::Window {
public:
    static constexpr int MastersCount = 1;

    // Scene setup.
    void SetMastersDisplay(Pelm::Localizations::Localized* label) { _mastersDisplay = label; }
    void SetAdsWatching(Pelm::Ads::UI::AdsWatching* ads) { _adsWatching = ads; }

    void Open() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { watched_.Disconnect(); }

private:
    void OnWatched();

    Engine::Ref<Pelm::Localizations::Localized> _mastersDisplay;
    Engine::Ref<Pelm::Ads::UI::AdsWatching> _adsWatching;
    // One master per opening, also when a second reward comes in during the close.
    bool isOwed_ = false;
    Pelm::ScopedConnection watched_;
};

}  // namespace Purchase::Windows::NotEnoughMasters
