/*
 * Init fills the static parts of the row from the offer's config, and each Add passes one reward
 * to the matching template callback. Countdown and purchase handling start in OnEnable, so Init
 * has to come before the object is enabled.
 */
#include "game/ui/store/TempOfferItem.h"

#include "engine/scene/GameObject.h"
#include "game/purchasing/TempOffer.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void TempOfferItem::Init(TempOffer& offer) {
    _offer = &offer;
    const Data::MultiOfferData& pack = offer.Config()->OfferData;
    if (auto* icon = _icon.get()) icon->SetSprite(pack.Icon);
    if (auto* name = _name.get()) name->SetValue(pack.Name);
    if (auto* button = _purchaseButton.get()) button->SetProductId(pack.ProductId);
}

void TempOfferItem::Add(const Data::SingleOfferData& reward) {
    // An unset template skips the reward without a row.
    if (rows_.reward) rows_.reward(_parentItems.get(), reward);
}

void TempOfferItem::Add(const Game::Core::Inspirations::Data::FlagInspirationConfig& inspiration, int count) {
    if (rows_.inspiration) rows_.inspiration(_parentItems.get(), inspiration, count);
}

void TempOfferItem::OnEnable() {
    // Enabled before Init, the row has no end time to count to and nothing to buy.
    if (!_offer) return;
    if (auto* timer = _timer.get()) timer->StartTimer(_offer->EndTime());
    if (auto* button = _purchaseButton.get())
        purchased_ = button->Purchased().Subscribe([this] {
            if (_offer) _offer->Purchase();
        });
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
