// Production-order hand-ins that reach a level of the ladder (1 to 10, 15 to
// 50 by 5, 60 to 100 by 10, 150 to 400 by 50, 500, 1000):
// "production_order_{order factory id}_{new level}".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/common/Event.h"

namespace Game {
class OrderFactory;
class OrderFactoryCollection;
class ProductionOrder;
}  // namespace Game

namespace Game::Analytics {

class ProductionOrderAnalytics {
public:
    // Followed by the factory id and the level: factory 3 reaching level 15 gives
    // production_order_3_15.
    static inline const std::string EventPrefix = "production_order_";

    // Relays every hand-in of one order factory's production order.
    class ProductionOrderCopleteAnalytics {
    public:
        explicit ProductionOrderCopleteAnalytics(OrderFactory& factory);
        // The Sent callback captures this and Completed passes a reference to this very object, so
        // the relay must keep its identity.
        ProductionOrderCopleteAnalytics(const ProductionOrderCopleteAnalytics&) = delete;
        ProductionOrderCopleteAnalytics& operator=(const ProductionOrderCopleteAnalytics&) = delete;

        Game::OrderFactory& Factory() const { return factory_; }
        Game::ProductionOrder& Order() const { return order_; }
        Pelm::Event<ProductionOrderCopleteAnalytics&>& Completed() { return completed_; }

    private:
        Game::OrderFactory& factory_;
        // Taken from the factory once, at construction; neither reference is owned.
        Game::ProductionOrder& order_;
        // Declared before sent_, whose callback raises it. Members are destroyed in reverse order,
        // so the connection goes before the event source.
        Pelm::EventSource<ProductionOrderCopleteAnalytics&> completed_;
        Pelm::ScopedConnection sent_;
    };

    explicit ProductionOrderAnalytics(OrderFactoryCollection& orderFactories);
    ProductionOrderAnalytics(const ProductionOrderAnalytics&) = delete;
    ProductionOrderAnalytics& operator=(const ProductionOrderAnalytics&) = delete;

    // Ascending.
    const std::vector<int>& Levels() const { return _levels; }

private:
    void OnCompleted(ProductionOrderCopleteAnalytics& order);

    // Filled once by the constructor and kept sorted for the lookup in OnCompleted.
    std::vector<int> _levels;
    // One relay per factory, in the collection's order; the connection at the same index in
    // completed_ listens to it.
    std::vector<std::unique_ptr<ProductionOrderCopleteAnalytics>> orders_;
    // Declared after orders_, so these connections are destroyed before the relays whose events
    // they are attached to.
    std::vector<Pelm::ScopedConnection> completed_;
};

}  // namespace Game::Analytics
