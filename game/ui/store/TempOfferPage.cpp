/*
 * Init picks between an empty page and a row built by Create, then listens for the purchase.
 * Running out is not listened for: CheckRunOut looks at the offer whenever the page is enabled or
 * disabled.
 */
#include "game/ui/store/TempOfferPage.h"

#include "engine/scene/GameObject.h"
#include <cmath>

#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/purchasing/TempOffer.h"
#include "game/purchasing/TempOfferGroup.h"
#include "game/ui/store/TempOfferItem.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void TempOfferPage::Init(Game::GameInfo& gameInfo) {
    _gameInfo = &gameInfo;
    Purchasing::Purchases* purchases = gameInfo.Purchases();
    if (!purchases) {
        SetIsEmpty(true);
        return;
    }
    _offer = &purchases->TempOfferGroup().Offer();
    if (!_offer->IsActive() || _offer->IsPurchased())
        SetIsEmpty(true);
    else
        Create();
    // Subscribed after the first choice and in both cases, so a purchase empties the page
    // whichever way it started.
    purchased_ = _offer->Purchased().Subscribe([this] { BecomeEmpty(); });
}

void TempOfferPage::Create() {
    if (!_itemTemplate) return;
    TempOfferItem* item = _itemTemplate(_parentItem.get());
    if (!item) return;
    item->Init(*_offer);
    Game::Inspiration* inspirations = _gameInfo->Inspiration();
    // A line naming an inspiration shows that inspiration with the whole count; any other, the plain reward.
    for (const Data::SingleOfferData& reward : _offer->Config()->OfferData.Content) {
        if (reward.ParamValue != 0) {
            // A non-zero ParamValue that finds no inspiration adds no row at all. The count loses
            // its fraction, so 2.9 becomes 2.
            if (FlagInspiration* inspiration = inspirations ? inspirations->GetItem(reward.ParamValue) : nullptr)
                item->Add(inspiration->Config(), static_cast<int>(std::trunc(reward.Count)));
            continue;
        }
        item->Add(reward);
    }
    // Activated last, because the row's OnEnable does nothing until Init has given it the offer.
    item->gameObject()->SetActive(true);
}

void TempOfferPage::CheckRunOut() {
    // The IsEmpty test keeps BecomeEmpty from running again on a page that a purchase has already
    // emptied.
    if (!_offer || _offer->IsActive() || IsEmpty()) return;
    BecomeEmpty();
}

void TempOfferPage::Destroy() { purchased_.Disconnect(); }

}  // namespace Game::Purchasing::UI::Windows::InGameStore
