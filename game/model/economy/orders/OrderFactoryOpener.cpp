/*
 * Pairs each factory with the region named by its UnlockRegionId and opens it by two routes, the
 * region's event and an explicit sweep. The event alone would miss a region that was open before
 * the subscription, so the sweep covers that state.
 */
#include "game/model/economy/orders/OrderFactoryOpener.h"

#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"

namespace Game {

OrderFactoryOpener::OrderFactoryChecker::OrderFactoryChecker(OrderFactory& factory, IslandRegion& region)
    : _factory(factory), _region(region) {
    // The IsOpen guard matters because Open on a factory already opened by the sweep would run a
    // second time.
    openedConnection_ = _region.Opened().Subscribe([this](IslandRegion&) {
        if (!_factory.IsOpen()) _factory.Open();
    });
}

void OrderFactoryOpener::OrderFactoryChecker::TryOpen() {
    if (_region.IsOpen() && !_factory.IsOpen()) _factory.Open();
}

OrderFactoryOpener::OrderFactoryOpener(RegionCollection& regions, OrderFactoryCollection& factories) {
    for (OrderFactory& factory : factories)
        if (IslandRegion* region = regions.GetItem(factory.Config().UnlockRegionId))
            _factories.push_back(std::make_unique<OrderFactoryChecker>(factory, *region));
}

void OrderFactoryOpener::TryOpenFactories() {
    for (auto& checker : _factories) checker->TryOpen();
}

}  // namespace Game
