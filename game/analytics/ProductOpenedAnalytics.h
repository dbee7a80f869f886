// The first opening of each product of the warehouse: "product_first_open_{id}"
// (the product's config id), once across launches.
#pragma once

#include "game/analytics/FirstOpenAnalytics.h"
#include "game/model/economy/products/Product.h"
#include "game/model/saving/GameAnalyticsData.h"

namespace Game {
class Warehouse;
}

namespace Game::Analytics {

class ProductOpenedAnalytics : public FirstOpenAnalytics<Product> {
public:
    static inline const std::string EventPrefix = "product_first_open_";

    // Without a warehouse (the record read alone) nothing is watched.
    ProductOpenedAnalytics(const Game::Data::ProductOpenedAnalyticsSavedData& data, Warehouse* warehouse);

    Game::Data::ProductOpenedAnalyticsSavedData GetData() const { return {OpenedItems()}; }
};

}  // namespace Game::Analytics
