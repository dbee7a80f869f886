/*
 * Seeds the base class with the saved ids and has it watch the product of each warehouse entry,
 * keyed by config id rather than by position.
 */
#include "game/analytics/ProductOpenedAnalytics.h"

#include "game/model/economy/warehouses/Warehouse.h"

namespace Game::Analytics {

ProductOpenedAnalytics::ProductOpenedAnalytics(const Game::Data::ProductOpenedAnalyticsSavedData& data,
                                               Warehouse* warehouse)
    : FirstOpenAnalytics(data.Items, EventPrefix) {
    if (warehouse == nullptr) return;
    for (WarehouseProduct& stock : *warehouse) Watch(stock.Product().Config().Id, stock.Product());
}

}  // namespace Game::Analytics
