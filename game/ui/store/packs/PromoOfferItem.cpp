/*
 * Shows a pack, builds its reward rows and sells it. Init binds the offer, the Add overloads then
 * append rows and make the item taller, and a payment reported while the item is enabled buys the
 * offer and passes its contents to listeners.
 */
#include "game/ui/store/packs/PromoOfferItem.h"

#include "engine/scene/Transform.h"
#include "game/purchasing/offers/regular/RegularOffer.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void PromoOfferItem::Init(Offers::Regular::RegularOffer& offer) {
    _regularOffer = &offer;
    _offer = offer.Config().OfferData;
    if (auto* icon = _icon.get()) icon->SetSprite(_offer.Icon);
    if (auto* label = _name.get()) label->SetValue(_offer.Name);
    if (auto* button = _purchaseButton.get()) button->SetProductId(_offer.ProductId);
}

void PromoOfferItem::Add(const Data::SingleOfferData& reward) {
    Game::UI::Windows::RewardOfferItem* row = _rewardTemplate ? _rewardTemplate(_parentItems.get()) : nullptr;
    if (!row) return;
    row->Init(reward);
    row->gameObject()->SetActive(true);
    // Both kinds of row go into one list of their common base, which keeps the order of the Add
    // calls.
    _rows.emplace_back(row);
    Grow();
}

void PromoOfferItem::Add(const Game::Core::Inspirations::Data::FlagInspirationConfig& config, int count) {
    InspirationRewardOfferItem* row = _inspirationTemplate ? _inspirationTemplate(_parentItems.get()) : nullptr;
    if (!row) return;
    row->Init(config, count);
    row->gameObject()->SetActive(true);
    _rows.emplace_back(row);
    Grow();
}

// Runs once per row actually made: with a row height of 40, three rows add 120 to the height and
// leave the width alone. The default height of 0 turns growing off.
void PromoOfferItem::Grow() {
    if (_rowHeight <= 0) return;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform()))
        rect->SetSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y + _rowHeight});
}

void PromoOfferItem::OnEnable() {
    if (auto* button = _purchaseButton.get())
        buttonPurchased_ = button->Purchased().Subscribe([this] { OnPurchased(); });
}

void PromoOfferItem::OnPurchased() {
    if (!_regularOffer) return;
    _regularOffer->Purchase();
    // A copy: a listener may outlive this item's pack.
    const Data::MultiOfferData bought = _offer;
    purchased_.Raise(bought);
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
