// An order factory's manager offers, by offer Id (each factory has its own
// copy of every offer), and its hired manager. The save names the hired
// manager by its manager Id and finds it among the offer Ids; the offer
// checks at load keep the two equal, so it always comes back.
#pragma once

#include <memory>
#include <vector>

#include "config/orders/OrderManagerOfferConfig.h"
#include "game/model/economy/orders/ActiveOrderManager.h"
#include "game/model/economy/orders/OrderManagerOffer.h"
#include "game/model/saving/OrderFactoryCollectionData.h"
#include "game/model/state/ItemCollection.h"

namespace Game {

class OrderManagerCollection : public ItemCollection<OrderManagerOffer> {
public:
    using OfferConfigs = std::vector<std::shared_ptr<const Core::Orders::Data::OrderManagerOfferConfig>>;

    // The offers in the order given (ascending Id).
    OrderManagerCollection(const Data::OrderManagerCollectionData& data, const OfferConfigs& configs);

    ActiveOrderManager& ActiveManager() { return activeManager_; }

    Data::OrderManagerCollectionData GetData() const;

private:
    ActiveOrderManager activeManager_;
};

}  // namespace Game
