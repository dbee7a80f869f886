/*
 * Feeds production into research: each research product listens to the arrival of its own
 * warehouse stock, and units become knowledge progress one for one. The counter does nothing after
 * construction but own these subscriptions.
 */
#include "game/model/economy/island/PrestigeCounter.h"

#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/warehouses/Warehouse.h"

namespace Game {

PrestigeProgressAcctuing::PrestigeProgressAcctuing(ResearchProduct& productResearch,
                                                   ProductArrival& productSources)
    : _productResearch(productResearch) {
    // The handler captures this, so the object must keep its address; the counter's unique_ptr
    // storage ensures that while its vector grows.
    producedConnection_ = productSources.Produced().Subscribe(
        [this](std::int64_t units) { _productResearch.Knowledge().AddProgress(units); });
}

PrestigeCounter::PrestigeCounter(Warehouse& warehouse, ResearchCollection& research) {
    for (ResearchProduct& product : research) {
        WarehouseProduct* stock = warehouse.GetItem(product.Product().Config().Id);
        // A research product without warehouse stock gets no accrual.
        if (!stock) continue;
        _prestigeProgressAcctuings.push_back(
            std::make_unique<PrestigeProgressAcctuing>(product, stock->Arrival()));
    }
}

}  // namespace Game
