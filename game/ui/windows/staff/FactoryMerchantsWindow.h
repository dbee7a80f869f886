// The merchants of one factory: buy them, choose the one who sells.
#pragma once

#include "game/model/economy/staff/FactoryMerchantCollection.h"
#include "game/ui/windows/staff/FactoryMerchantOfferItem.h"
#include "game/ui/windows/staff/StaffOffersWindow.h"

namespace Game::UI::Windows::FactoryMerchants {

// Choose stores the offer's merchant in the collection's active merchant and ActiveId reads an id
// back through it, so the choice lives in the model; StaffOffersWindow takes an id of 0 as no
// choice and matches others against each offer's Config().Id.
struct FactoryMerchantOffers {
    using Collection = Game::FactoryMerchantCollection;
    using Offer = Game::FactoryMerchantOffer;
    using Item = FactoryMerchantOfferItem;
    static int ActiveId(Collection& merchants) { return merchants.ActiveMerchant().GetActiveManagerId(); }
    static void Choose(Collection& merchants, Offer& offer) {
        merchants.ActiveMerchant().Set(offer.Merchant());
    }
};

class FactoryMerchantsWindow : public StaffOffersWindow<FactoryMerchantOffers> {};

}  // namespace Game::UI::Windows::FactoryMerchants
