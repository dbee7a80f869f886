// The managers of one factory: buy them, choose the one at work.
#pragma once

#include "game/model/economy/staff/FactoryManagerCollection.h"
#include "game/ui/windows/staff/FactoryManagerOfferItem.h"
#include "game/ui/windows/staff/StaffOffersWindow.h"

namespace Game::UI::Windows {

struct FactoryManagerOffers {
    using Collection = Game::FactoryManagerCollection;
    using Offer = Game::FactoryManagerOffer;
    using Item = FactoryManagerOfferItem;
    static int ActiveId(Collection& managers) { return managers.ActiveManager().GetActiveManagerId(); }
    static void Choose(Collection& managers, Offer& offer) { managers.ActiveManager().Set(offer.Manager()); }
};

class FactoryManagersWindow : public StaffOffersWindow<FactoryManagerOffers> {};

}  // namespace Game::UI::Windows
