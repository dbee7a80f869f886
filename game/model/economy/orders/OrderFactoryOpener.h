// Opens each order factory together with its unlock region: on the region's
// Opened, and on request for every open region whose factory is still closed
// (at the island's construction and after each prestige reset).
#pragma once

#include <memory>
#include <vector>

#include "framework/common/Event.h"

namespace Game {

class IslandRegion;
class OrderFactory;
class OrderFactoryCollection;
class RegionCollection;

class OrderFactoryOpener {
public:
    // Factories whose region the collection lacks are never opened.
    OrderFactoryOpener(RegionCollection& regions, OrderFactoryCollection& factories);
    OrderFactoryOpener(const OrderFactoryOpener&) = delete;
    OrderFactoryOpener& operator=(const OrderFactoryOpener&) = delete;

    void TryOpenFactories();

    // One factory and the region it opens with.
    class OrderFactoryChecker {
    public:
        OrderFactoryChecker(OrderFactory& factory, IslandRegion& region);
        OrderFactoryChecker(const OrderFactoryChecker&) = delete;
        OrderFactoryChecker& operator=(const OrderFactoryChecker&) = delete;

        // Opens the factory when its region is open and it is not.
        void TryOpen();

    private:
        OrderFactory& _factory;
        IslandRegion& _region;
        Pelm::ScopedConnection openedConnection_;
    };

private:
    std::vector<std::unique_ptr<OrderFactoryChecker>> _factories;
};

}  // namespace Game
