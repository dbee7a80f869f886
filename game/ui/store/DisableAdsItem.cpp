/*
 * Sells the ad removal once. Init decides whether the row is on offer, and _disabledAds stays set
 * only while it is, so a purchase report without it is ignored.
 */
#include "game/ui/store/DisableAdsItem.h"

#include "engine/scene/GameObject.h"
#include "framework/services/ads/DisabledAds.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

bool DisableAdsItem::Init(Pelm::Ads::Disabling::DisabledAds& disabledAds) {
    if (disabledAds.IsPurchased()) {
        _disabledAds = nullptr;
        gameObject()->SetActive(false);
        return false;
    }
    _disabledAds = &disabledAds;
    if (auto* button = _purchaseButton.get()) button->SetProductId(Pelm::Ads::Disabling::DisabledAds::ProductId);
    return true;
}

void DisableAdsItem::OnEnable() {
    if (auto* button = _purchaseButton.get())
        buttonPurchased_ = button->Purchased().Subscribe([this] { OnPurchased(); });
}

void DisableAdsItem::OnPurchased() {
    if (!_disabledAds) return;
    _disabledAds->Purchase();
    // Cleared before the row is hidden and the listeners are told, so a further report stops at
    // the check above.
    _disabledAds = nullptr;
    gameObject()->SetActive(false);
    purchased_.Raise();
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
