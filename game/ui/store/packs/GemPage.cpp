/*
 * Makes one item per gem pack and binds it to its pack before activating it.
 */
#include "game/ui/store/packs/GemPage.h"

#include "game/purchasing/offers/SingleOffer.h"

namespace Game::Purchasing::UI::Windows::InGameStore::Gems {

// Adds to the list without clearing it, so a second call would list each pack twice.
void GemPage::Init(Offers::SingleOfferSet& gems) {
    if (!_itemTemplate) return;
    for (const auto& offer : gems) {
        GemOfferItem* item = _itemTemplate(_parentItems.get());
        if (!item) continue;
        item->Init(*offer);
        item->gameObject()->SetActive(true);
        _items.emplace_back(item);
    }
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore::Gems
