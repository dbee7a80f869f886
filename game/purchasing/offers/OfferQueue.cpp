#include "game/purchasing/offers/OfferQueue.h"

namespace Game::Purchasing::Offers::Common {

void OfferQueue::Add(IOfferMaker& maker) {
    if (_current) {
        _queue.push_back(&maker);
        return;
    }
    Offer(maker);
}

bool OfferQueue::Offer(IOfferMaker& maker) {
    if (!maker.TryMakeOffer()) return false;
    _current = &maker;
    closed_ = maker.Closed().Subscribe([this] { OnClosed(); });
    // A maker may close within its Open; the next one is then offered from in here.
    maker.Open();
    return true;
}

void OfferQueue::OnClosed() {
    closed_.Disconnect();
    _current = nullptr;
    while (!_queue.empty()) {
        IOfferMaker* next = _queue.front();
        _queue.pop_front();
        if (Offer(*next)) return;
    }
}

}  // namespace Game::Purchasing::Offers::Common
