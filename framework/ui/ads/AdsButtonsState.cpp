/*
 * Chooses which of three panels a rewarded-ad button shows and grants the matching reward on a
 * click. Awake hooks the click once, while OnEnable and OnDisable add and drop the purchase and
 * coupon subscriptions that refresh the panels. UpdatePanels and Watch both test the purchase
 * first and coupons second, so a change to one order needs the same change in the other.
 */
#include "framework/ui/ads/AdsButtonsState.h"

namespace Pelm::Ads::UI {

void AdsButtonsState::Awake() {
    _disabledAds = Disabling::DisabledAds::Instance();
    _advertisements = Advertisements::Instance();
    if (_watchButton) click_ = _watchButton->onClick().Subscribe([this] { Watch(); });
}

void AdsButtonsState::OnEnable() {
    if (Disabling::DisabledAds* disabledAds = TheDisabledAds()) {
        purchased_ = disabledAds->Purchased().Subscribe([this] { UpdatePanels(); });
        availableChanged_ = disabledAds->AdsCoupons().AvailableChanged().Subscribe([this](bool) { UpdatePanels(); });
    }
    UpdatePanels();
}

void AdsButtonsState::OnDisable() {
    purchased_.Disconnect();
    availableChanged_.Disconnect();
}

Disabling::DisabledAds* AdsButtonsState::TheDisabledAds() {
    if (!_disabledAds) _disabledAds = Disabling::DisabledAds::Instance();
    return _disabledAds;
}

void AdsButtonsState::SetDescription(const std::string& text) {
    for (const auto& label : {_adsDescription, _couponsDescription, _freeAdsDescription})
        if (label) label->SetValue(text);
}

void AdsButtonsState::UpdatePanels() {
    // All three go off first, so the face shown before a purchase or coupon change does not linger
    // beside the new one.
    for (const auto& panel : {_adsPanel, _couponsPanel, _freeAdsPanel})
        if (panel) panel->SetActive(false);
    Disabling::DisabledAds* disabledAds = TheDisabledAds();
    // With no store model both tests fail and the ads panel is the one shown.
    const Engine::Ref<Engine::GameObject>& shown = (disabledAds && disabledAds->IsPurchased()) ? _freeAdsPanel
                                                   : (disabledAds && disabledAds->AdsCoupons().IsAvailable())
                                                       ? _couponsPanel
                                                       : _adsPanel;
    if (shown) shown->SetActive(true);
}

void AdsButtonsState::Watch() {
    Disabling::DisabledAds* disabledAds = TheDisabledAds();
    if (disabledAds && disabledAds->IsPurchased()) {
        watched_.Raise(false);
        return;
    }
    if (disabledAds) {
        Disabling::AdsCoupons& coupons = disabledAds->AdsCoupons();
        // TrySpend is reached only after both checks pass, and a refusal at any step falls through
        // to the video instead of ending the click.
        if (coupons.IsAvailable() && coupons.CheckSpend(1) && coupons.TrySpend(1)) {
            watched_.Raise(false);
            return;
        }
    }
    if (!_advertisements) _advertisements = Advertisements::Instance();
    RewardAdsGroup* rewardAds = _advertisements ? _advertisements->RewardAds() : nullptr;
    if (!rewardAds) return;
    // The reward arrives frames later; the button may be gone by then.
    Engine::Ref<AdsButtonsState> self(this);
    // The callback captures the reference rather than this and tests it on arrival, so a late
    // reward for a destroyed button raises nothing.
    rewardAds->TryLoadingRewardAds([self] {
        if (AdsButtonsState* button = self.get()) button->watched_.Raise(true);
    });
}

}  // namespace Pelm::Ads::UI
