/*
 * Shows one special offer and passes its purchase on. Init binds the offer and follows its level;
 * the button is followed only while the row is enabled. On a purchase the offer is bought first,
 * then the row hides and tells its listeners.
 */
#include "game/ui/store/SpecialOfferItem.h"

#include "engine/scene/GameObject.h"
#include "framework/common/InvariantNumber.h"
#include "game/purchasing/SpecialOffer.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void SpecialOfferItem::Init(SpecialOffer& offer) {
    _offer = &offer;
    const Data::MultiOfferData& pack = offer.Config().OfferData;
    if (auto* icon = _icon.get()) icon->SetSprite(pack.Icon);
    if (auto* name = _name.get()) name->SetValue(pack.Name);
    // Only the first reward is described; the check keeps front() off an empty list.
    if (auto* description = _description.get(); description && !pack.Content.empty())
        description->SetValue(pack.Content.front().Description);
    if (auto* button = _purchaseButton.get()) button->SetProductId(pack.ProductId);
    upgraded_ = offer.Upgraded().Subscribe([this](SpecialOffer&) { ShowMultiplier(); });
    ShowMultiplier();
}

// The bonus now and the one the next purchase gives (one level up).
void SpecialOfferItem::ShowMultiplier() {
    auto* multiplier = _multiplier.get();
    if (!multiplier || !_offer) return;
    const double now = _offer->Bonus().Value();
    // The next multiplier is the level plus one: at level 2 it shows 3.
    const double next = 1 + static_cast<double>(_offer->Level().Value());
    multiplier->SetValue(Pelm::InvariantNumber::General(now), Pelm::InvariantNumber::General(next));
}

void SpecialOfferItem::OnEnable() {
    if (auto* button = _purchaseButton.get())
        buttonPurchased_ = button->Purchased().Subscribe([this] { OnPurchased(); });
}

void SpecialOfferItem::OnPurchased() {
    if (!_offer) return;
    _offer->Purchase();
    // Hiding leads to OnDisable, which drops the button's subscription; the one to the offer's
    // level lasts until Release.
    gameObject()->SetActive(false);
    purchased_.Raise(this);
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
