/*
 * Lists the manager packs found in the game's purchases, binding each item to its offer before
 * activating it. Without purchases or an item template the list stays empty.
 */
#include "game/ui/store/packs/ManagerPage.h"

#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/purchasing/offers/regular/RegularOffer.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void ManagerPage::Init(Game::GameInfo& gameInfo) {
    Purchases* purchases = gameInfo.Purchases();
    if (!purchases || !_itemTemplate) return;
    for (const auto& offer : purchases->ManagerOfferGroup()) {
        ManagerOfferItem* item = _itemTemplate(_parentItems.get());
        // A template that returns null costs only this pack its row.
        if (!item) continue;
        item->Init(*offer);
        item->gameObject()->SetActive(true);
        _items.emplace_back(item);
    }
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
