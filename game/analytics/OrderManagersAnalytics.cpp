/*
 * Creates one watcher for each offer still unpurchased at construction, across all factories. Each
 * watcher sends two events at its offer's purchase and stops listening, so the list itself never
 * shrinks.
 */
#include "game/analytics/OrderManagersAnalytics.h"

#include "framework/services/analytics/AnalyticsService.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/economy/orders/OrderManagerOffer.h"

namespace Game::Analytics {

OrderManagersAnalytics::OrderManagerAnalytics::OrderManagerAnalytics(int factoryId, OrderManagerOffer& offer)
    : _factoryId(factoryId), _offer(offer) {
    purchased_ = _offer.Purchased().Subscribe([this] { OnPurchased(); });
}

void OrderManagersAnalytics::OrderManagerAnalytics::OnPurchased() {
    // Disconnected before anything is sent, so IsWatching is already false while the events go
    // out.
    purchased_.Disconnect();
    const std::string offerId = std::to_string(_offer.Config().Id);
    // Factory 2 and offer 5 give purchase_order_manager_2_5, then purchase_total_order_manager_5.
    Pelm::Analytics::AnalyticsService::Track(_event + std::to_string(_factoryId) + "_" + offerId);
    Pelm::Analytics::AnalyticsService::Track(_totalEvent + offerId);
}

OrderManagersAnalytics::OrderManagersAnalytics(OrderFactoryCollection& orderFactories) {
    for (OrderFactory& factory : orderFactories)
        for (OrderManagerOffer& offer : factory.Managers())
            if (!offer.IsPurchased())
                _items.push_back(std::make_unique<OrderManagerAnalytics>(factory.Id(), offer));
}

}  // namespace Game::Analytics
