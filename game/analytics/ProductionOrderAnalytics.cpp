/*
 * Reports production-order hand-ins whose resulting level is on a fixed ladder. Each factory gets
 * a relay that turns its order's Sent into Completed and passes itself along, so a single handler
 * can read both the factory id and the level.
 */
#include "game/analytics/ProductionOrderAnalytics.h"

#include <algorithm>

#include "framework/services/analytics/AnalyticsService.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/economy/orders/ProductionOrder.h"

namespace Game::Analytics {

namespace {

// Appends in ascending order, which the binary search in OnCompleted depends on. The steps give 10
// + 8 + 5 + 6 + 2 = 31 levels.
std::vector<int> Ladder() {
    std::vector<int> levels;
    for (int level = 1; level <= 10; ++level) levels.push_back(level);
    for (int level = 15; level <= 50; level += 5) levels.push_back(level);
    for (int level = 60; level <= 100; level += 10) levels.push_back(level);
    for (int level = 150; level <= 400; level += 50) levels.push_back(level);
    levels.push_back(500);
    levels.push_back(1000);
    return levels;
}

}  // namespace

ProductionOrderAnalytics::ProductionOrderCopleteAnalytics::ProductionOrderCopleteAnalytics(OrderFactory& factory)
    : factory_(factory), order_(factory.ProductionOrder()) {
    sent_ = order_.Sent().Subscribe([this](ProductionOrder&) { completed_.Raise(*this); });
}

ProductionOrderAnalytics::ProductionOrderAnalytics(OrderFactoryCollection& orderFactories) : _levels(Ladder()) {
    for (OrderFactory& factory : orderFactories) {
        // The relay lives on the heap, so the address captured by its own callback stays valid
        // when the vector grows.
        auto& order = *orders_.emplace_back(std::make_unique<ProductionOrderCopleteAnalytics>(factory));
        completed_.emplace_back(
            order.Completed().Subscribe([this](ProductionOrderCopleteAnalytics& done) { OnCompleted(done); }));
    }
}

void ProductionOrderAnalytics::OnCompleted(ProductionOrderCopleteAnalytics& order) {
    // The order's level has risen by the hand-in.
    const int level = order.Order().Level();
    // An exact match, not a threshold: 20 is sent and 21 is not, and a level going straight from
    // 19 to 21 sends nothing.
    if (!std::binary_search(_levels.begin(), _levels.end(), level)) return;
    Pelm::Analytics::AnalyticsService::Track(EventPrefix + std::to_string(order.Factory().Id()) + "_" +
                                             std::to_string(level));
}

}  // namespace Game::Analytics
