// A start-up popup: whether it has something to show now, how to show it, and
// Closed once it is done, so the next popup can come.
#pragma once

#include "engine/scene/Component.h"
#include "framework/common/Event.h"

namespace Game::Purchasing::Offers::Common {

class IOfferMaker {
public:
    virtual ~IOfferMaker() = default;
    virtual Pelm::Event<>& Closed() = 0;
    virtual bool TryMakeOffer() = 0;
    virtual void Open() = 0;
};

// The scene component every start-up popup is built on.
class OfferMaker : public Engine::Behaviour, public IOfferMaker {
public:
    Pelm::Event<>& Closed() override = 0;
    bool TryMakeOffer() override = 0;
    void Open() override = 0;
};

}  // namespace Game::Purchasing::Offers::Common
