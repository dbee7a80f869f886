/*
 * Fills one gem offer's widgets and forwards the button's purchase event to that offer.
 */
#include "game/ui/store/packs/GemOfferItem.h"

#include "game/purchasing/offers/SingleOffer.h"

namespace Game::Purchasing::UI::Windows::InGameStore::Gems {

// The offer is kept by pointer, so it has to outlive this item's use of it or be replaced by
// another Init.
void GemOfferItem::Init(Offers::SingleOffer& offer) {
    _offer = &offer;
    const Data::SingleOfferConfig& config = offer.Config();
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* label = _name.get()) label->SetValue(config.Name);
    if (auto* label = _rewardFormatted.get()) {
        label->SetKey(config.Description, false);
        label->SetValue(config.Count);
    }
    if (auto* button = _purchaseButton.get()) button->SetProductId(config.ProductId);
}

void GemOfferItem::OnEnable() {
    if (auto* button = _purchaseButton.get())
        buttonPurchased_ = button->Purchased().Subscribe([this] {
            // _offer is read when the event arrives, so Init may run after OnEnable, and an event
            // before Init does nothing.
            if (_offer) _offer->Purchase();
        });
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore::Gems
