// Shows the start-up popups one after another: a popup added while another is
// on show waits its turn; one that has nothing to show when its turn comes is
// dropped for good.
#pragma once

#include <deque>

#include "framework/common/Event.h"
#include "game/purchasing/offers/IOfferMaker.h"

namespace Game::Purchasing::Offers::Common {

class OfferQueue {
public:
    // The maker must outlive the queue (both belong to the game scene).
    void Add(IOfferMaker& maker);

    // The maker on show, or null.
    IOfferMaker* Current() const { return _current; }

private:
    // Whether the maker took its turn.
    bool Offer(IOfferMaker& maker);
    void OnClosed();

    std::deque<IOfferMaker*> _queue;
    IOfferMaker* _current = nullptr;
    Pelm::ScopedConnection closed_;
};

}  // namespace Game::Purchasing::Offers::Common
