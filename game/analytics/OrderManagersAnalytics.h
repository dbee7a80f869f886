// The first purchase of each order-manager offer not bought when the tracker
// is built: "purchase_order_manager_{factory id}_{offer id}", then
// "purchase_total_order_manager_{offer id}".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/common/Event.h"

namespace Game {
class OrderFactoryCollection;
class OrderManagerOffer;
}  // namespace Game

namespace Game::Analytics {

class OrderManagersAnalytics {
public:
    // One offer of one order factory, until its first purchase.
    class OrderManagerAnalytics {
    public:
        static inline const std::string _event = "purchase_order_manager_";
        static inline const std::string _totalEvent = "purchase_total_order_manager_";

        OrderManagerAnalytics(int factoryId, OrderManagerOffer& offer);
        OrderManagerAnalytics(const OrderManagerAnalytics&) = delete;
        OrderManagerAnalytics& operator=(const OrderManagerAnalytics&) = delete;

        bool IsWatching() const { return purchased_.Connected(); }

    private:
        void OnPurchased();

        int _factoryId;
        OrderManagerOffer& _offer;
        Pelm::ScopedConnection purchased_;
    };

    explicit OrderManagersAnalytics(OrderFactoryCollection& orderFactories);
    OrderManagersAnalytics(const OrderManagersAnalytics&) = delete;
    OrderManagersAnalytics& operator=(const OrderManagersAnalytics&) = delete;

    const std::vector<std::unique_ptr<OrderManagerAnalytics>>& Items() const { return _items; }

private:
    std::vector<std::unique_ptr<OrderManagerAnalytics>> _items;
};

}  // namespace Game::Analytics
