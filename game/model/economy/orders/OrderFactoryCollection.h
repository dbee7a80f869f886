// The island's order factories, by configuration Id in ascending order. All
// of them share one list of manager offers; each factory's first gold offer
// costs the gold offers' price x the opening price of the factory's region.
#pragma once

#include <memory>
#include <vector>

#include "config/orders/OrderFactoryConfig.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderManagerCollection.h"
#include "game/model/saving/OrderFactoryCollectionData.h"
#include "game/model/state/ItemCollection.h"

namespace Game {

class Warehouse;

class OrderFactoryCollection : public ItemCollection<OrderFactory> {
public:
    using FactoryConfigs = std::vector<std::shared_ptr<const Core::Orders::Data::OrderFactoryConfig>>;

    // Loads and checks the order factories and the manager offers of the data set.
    OrderFactoryCollection(const std::vector<Data::OrderFactoryData>& factories, Warehouse& warehouse);
    // The given configurations, sorted here by Id. A factory whose region
    // product the warehouse lacks, or with fewer than three products in the
    // warehouse, is an Engine::AssetError.
    OrderFactoryCollection(const std::vector<Data::OrderFactoryData>& factories, Warehouse& warehouse,
                           FactoryConfigs configs, OrderManagerCollection::OfferConfigs offerConfigs);

    void SetPrestigeValue();
    std::vector<Data::OrderFactoryData> GetData() const;
};

}  // namespace Game
