/*
 * Shows a pack on its labels and price button and turns a completed payment into a purchase. Init
 * keeps a pointer to the offer for buying and a copy of its data for display and reporting. The
 * button is listened to from OnEnable until OnDisable.
 */
#include "game/ui/store/packs/ManagerOfferItem.h"

#include "engine/core/Numbers.h"
#include "game/purchasing/offers/regular/RegularOffer.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void ManagerOfferItem::Init(Offers::Regular::RegularOffer& offer) {
    _regularOffer = &offer;
    _offer = offer.Config().OfferData;
    if (auto* label = _name.get()) label->SetValue(_offer.Name);
    // The load check gives every Managers pack a first line.
    const int count = _offer.Content.empty() ? 0 : Engine::SaturatingCast<int>(_offer.Content.front().Count);
    if (auto* label = _countDisplay.get()) label->SetValue(count);
    if (auto* label = _countDescription.get()) label->SetValue(count);
    if (auto* button = _purchaseButton.get()) button->SetProductId(_offer.ProductId);
}

void ManagerOfferItem::OnEnable() {
    if (auto* button = _purchaseButton.get())
        buttonPurchased_ = button->Purchased().Subscribe([this] { OnPurchased(); });
}

void ManagerOfferItem::OnPurchased() {
    // A payment reported before Init has no pack to buy.
    if (!_regularOffer) return;
    _regularOffer->Purchase();
    // A local copy, so a listener that calls Init again does not change what later listeners
    // receive.
    const Data::MultiOfferData bought = _offer;
    purchased_.Raise(bought);
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
