// An inert buy button: it takes a product id and never reports a purchase.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/common/IPurchase.h"

namespace Pelm::Purchasing {

class RealBuyButton : public Engine::Behaviour, public PelmLibrary::Common::IPurchase {
public:
    Pelm::Event<>& Purchased() override { return purchased_; }
    void Init(const std::string&) {}

private:
    Pelm::EventSource<> purchased_;
};

}  // namespace Pelm::Purchasing
