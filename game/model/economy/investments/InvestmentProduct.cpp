/*
 * Counts units invested toward a target and tracks whether the stock could cover the rest. Stock
 * changes, and an Invest that reaches the target, rerun CheckInvestFullAvailability, which raises
 * its event only on a change. Reaching the target raises Fulled once, then drops the stock
 * subscription and turns availability off.
 */
#include "game/model/economy/investments/InvestmentProduct.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game::Investable {

InvestmentProduct::InvestmentProduct(::Game::WarehouseProduct& warehouseProduct, std::int64_t target,
                                     std::int64_t current)
    // A negative count (a damaged save) would ask for more than the target.
    : warehouseProduct_(warehouseProduct),
      targetInvested_(target),
      invested_(std::max<std::int64_t>(current, 0)) {
    stockConnection_ = warehouseProduct_.InStock().ValueChanged().Subscribe(
        [this](std::int64_t) { CheckInvestFullAvailability(); });
    // Investing nothing still applies the limit: with target 10 and current 14 the count becomes
    // -4, which leaves 10 and a full requirement.
    Invest(0);
    // Invest returns early below the target, so the starting availability is computed here.
    CheckInvestFullAvailability();
}

void InvestmentProduct::Invest(std::int64_t count) {
    const std::int64_t target = targetInvested_.Value();
    // Saturating, so a huge count cannot wrap negative and slip under the target.
    if (Engine::SaturatingAdd(invested_.Value(), count) > target)
        count = Engine::SaturatingSub(target, invested_.Value());
    invested_.Add(count);
    changed_.Raise(invested_.Value(), target);
    if (invested_.Value() != target) return;
    if (!isFull_) {
        isFull_ = true;
        fulled_.Raise(*this);
    }
    CheckInvestFullAvailability();
}

void InvestmentProduct::CheckInvestFullAvailability() {
    bool available = false;
    if (isFull_)
        stockConnection_.Disconnect();
    else
        available = warehouseProduct_.InStock().Value() >= targetInvested_.Value() - invested_.Value();
    if (available == isInvestFullAvailable_) return;
    isInvestFullAvailable_ = available;
    availabilityChanged_.Raise(available);
}

void InvestmentProduct::Dispose() {
    if (!isFull_) stockConnection_.Disconnect();
}

Data::InvestmentProductData InvestmentProduct::GetData() const {
    return {warehouseProduct_.Product().Config().Id, targetInvested_.Value(), invested_.Value()};
}

}  // namespace Game::Investable
