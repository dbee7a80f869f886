/*
 * Builds the promo list: each offer gets an item that is bound, filled with reward rows,
 * subscribed to and only then activated. When an item reports a purchase, the page opens the
 * confirmation window with the reported pack.
 */
#include "game/ui/store/packs/PromoPage.h"

#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/purchasing/offers/regular/RegularOffer.h"
#include "game/ui/store/confirm/PurchasedOfferWindow.h"
#include "game/ui/store/confirm/RewardRows.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

// Works through callbacks: AddRewardRows picks the kind of row, and each callback forwards to the
// matching Add overload. Rows are appended, so filling the same item twice would double them.
void AddPackRows(PromoOfferItem& item, const Data::MultiOfferData& pack, const Game::GameInfo& gameInfo) {
    AddRewardRows(
        pack.Content, gameInfo.Inspiration(), [&item](const Data::SingleOfferData& reward) { item.Add(reward); },
        [&item](const Game::Core::Inspirations::Data::FlagInspirationConfig& config, int count) {
            item.Add(config, count);
        });
}

void PromoPage::Init(Game::GameInfo& gameInfo) {
    _gameInfo = &gameInfo;
    Purchases* purchases = gameInfo.Purchases();
    if (!purchases || !_itemTemplate) return;
    for (const auto& offer : purchases->RegularOfferGroup()) {
        PromoOfferItem* item = _itemTemplate(_parentItems.get());
        if (!item) continue;
        item->Init(*offer);
        AddPackRows(*item, offer->Config().OfferData, gameInfo);
        purchased_.emplace_back(item->Purchased().Subscribe([this](const Data::MultiOfferData& pack) {
            // The window is looked up at each purchase, so it may be set after Init; without one
            // the purchase simply opens nothing.
            if (auto* window = _purchasedOfferWindow.get()) window->Open(pack);
        }));
        item->gameObject()->SetActive(true);
        _items.emplace_back(item);
    }
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
