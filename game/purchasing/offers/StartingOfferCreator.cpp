/*
 * Waits for the initializer's event before it asks any popup for an offer, then queues the live
 * ones in list order.
 */
#include "game/purchasing/offers/StartingOfferCreator.h"

#include "framework/init/Initializer.h"

namespace Game::Purchasing::Offers::Common {

void StartingOfferCreator::Awake() {
    initialized_ = Pelm::Initialization::Initializer::Initialized().Subscribe([this] { OnInitialized(); });
}

void StartingOfferCreator::OnInitialized() {
    // One shot: a second event would replace the queue.
    initialized_.Disconnect();
    _offerQueue = std::make_unique<OfferQueue>();
    for (const Engine::Ref<OfferMaker>& maker : _queueOffers)
        if (OfferMaker* live = maker.get()) _offerQueue->Add(*live);
}

}  // namespace Game::Purchasing::Offers::Common
