/*
 * Fills the special offers page and counts the rows still for sale. Each purchase opens its
 * confirmation first and then goes through CountDown, which announces the page as empty at zero.
 * Init adds to the count and the lists, so it is meant to run once.
 */
#include "game/ui/store/SpecialOffersPage.h"

#include "engine/scene/GameObject.h"
#include "framework/services/ads/DisabledAds.h"
#include "game/purchasing/SpecialOfferGroup.h"
#include "game/ui/store/DisableAdsItem.h"
#include "game/ui/store/SpecialOfferItem.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void SpecialOffersPage::Init(Pelm::Ads::Disabling::DisabledAds& disabledAds, SpecialOfferGroup& group) {
    for (SpecialOffer* offer : group.SelectedOffers()) {
        SpecialOfferItem* item = _itemTemplate ? _itemTemplate(_parentItems.get()) : nullptr;
        // Without a template or a row the remaining offers are dropped, and they are not counted.
        if (!item) break;
        itemPurchased_.emplace_back(item->Purchased().Subscribe([this](SpecialOfferItem* bought) { OnOfferPurchased(bought); }));
        item->Init(*offer);
        item->gameObject()->SetActive(true);
        _specialOfferItems.emplace_back(item);
        ++_count;
    }
    // The ad removal is sold here while it is not owned, and counts as a row while it is.
    if (DisableAdsItem* ads = _disableAdsItem.get(); ads && ads->Init(disabledAds)) {
        itemPurchased_.emplace_back(ads->Purchased().Subscribe([this] { OnItemPurchased(); }));
        ++_count;
    }
    // Set without raising the event: two offers and an unowned ad removal give 3, and none at all
    // gives an empty page.
    isEmpty_ = _count == 0;
}

void SpecialOffersPage::OnOfferPurchased(SpecialOfferItem* item) {
    if (_purchasedSpecialOfferWindow && item->Offer()) _purchasedSpecialOfferWindow(*item->Offer());
    CountDown();
}

void SpecialOffersPage::OnItemPurchased() {
    if (_purchasedAdsOfferWindow) _purchasedAdsOfferWindow();
    CountDown();
}

void SpecialOffersPage::CountDown() {
    // A count already at zero stops here, so BecameEmpty is raised just once: from 2, the first
    // purchase leaves 1 and the second raises it.
    if (_count <= 0) return;
    if (--_count > 0) return;
    isEmpty_ = true;
    becameEmpty_.Raise();
}

void SpecialOffersPage::Destroy() {
    // Rows that no longer exist are skipped; the others stop following their offers.
    for (const auto& item : _specialOfferItems)
        if (SpecialOfferItem* row = item.get()) row->Release();
    _specialOfferItems.clear();
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
