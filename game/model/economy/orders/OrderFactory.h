// An order factory: closed until its region opens, then always with one
// current order that its hired manager helps to fill. A prestige closes it
// and keeps its level, its order and its staff.
#pragma once

#include <memory>
#include <vector>

#include "config/orders/OrderFactoryConfig.h"
#include "framework/common/Event.h"
#include "game/model/economy/orders/OrderManagerCollection.h"
#include "game/model/economy/orders/ProductionOrder.h"
#include "game/model/economy/orders/ProductionOrderCreator.h"
#include "game/model/saving/OrderFactoryCollectionData.h"

namespace Game {

class OrderManager;
class WarehouseProduct;

class OrderFactory {
public:
    // products: the factory's products present in the warehouse, in configuration order (at least 3).
    OrderFactory(const Data::OrderFactoryData& data,
                 std::shared_ptr<const Core::Orders::Data::OrderFactoryConfig> config,
                 std::vector<WarehouseProduct*> products,
                 const OrderManagerCollection::OfferConfigs& offerConfigs);
    OrderFactory(const OrderFactory&) = delete;
    OrderFactory& operator=(const OrderFactory&) = delete;

    Pelm::Event<OrderFactory&>& Opened() { return opened_; }
    int Id() const { return id_; }
    bool IsOpen() const { return isOpen_; }
    ::Game::ProductionOrder& ProductionOrder() { return productionOrder_; }
    OrderManagerCollection& Managers() { return *managers_; }
    const Core::Orders::Data::OrderFactoryConfig& Config() const { return *config_; }

    // The manager's rounds start (when one is hired and working); Opened is raised.
    void Open();
    // Closed, the manager's round stopped; level, order and staff stay.
    void SetPrestigeValue();
    Data::OrderFactoryData GetData() const;

private:
    void Deliver(OrderManager& manager);
    void OnSent();

    Pelm::EventSource<OrderFactory&> opened_;
    int id_;
    bool isOpen_ = false;
    std::shared_ptr<const Core::Orders::Data::OrderFactoryConfig> config_;
    ::Game::ProductionOrder productionOrder_;
    std::unique_ptr<OrderManagerCollection> managers_;
    ProductionOrderCreator _orderCreator;
    Pelm::ScopedConnection readyConnection_;
    Pelm::ScopedConnection sentConnection_;
};

}  // namespace Game
