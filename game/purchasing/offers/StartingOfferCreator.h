// Fills a new start-up queue with the scene's popups, in show order, once the
// scene's components have all started.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "game/purchasing/offers/IOfferMaker.h"
#include "game/purchasing/offers/OfferQueue.h"

namespace Game::Purchasing::Offers::Common {

class StartingOfferCreator : public Engine::Behaviour {
public:
    // Scene setup.
    void SetQueueOffers(std::vector<Engine::Ref<OfferMaker>> makers) { _queueOffers = std::move(makers); }

    // Null until the scene has started.
    OfferQueue* Queue() const { return _offerQueue.get(); }

    void Awake() override;

private:
    void OnInitialized();

    std::vector<Engine::Ref<OfferMaker>> _queueOffers;
    std::unique_ptr<OfferQueue> _offerQueue;
    Pelm::ScopedConnection initialized_;
};

}  // namespace Game::Purchasing::Offers::Common
