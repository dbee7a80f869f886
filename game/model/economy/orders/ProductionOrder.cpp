/*
 * Runs the cycle of one order: SetOrder installs it and watches its products, Evaluate reports it
 * full, and TrySpend pays the rewards and raises Sent, whose listener may install the next one.
 */
#include "game/model/economy/orders/ProductionOrder.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Numbers.h"
#include "game/model/economy/rewards/RewardAccrual.h"

namespace Game {

ProductionOrder::ProductionOrder(int level) : level_(std::max(level, 1)) {}

bool ProductionOrder::TrySpend() {
    if (!order_ || !order_->InvestmentProducts().IsFull()) return false;
    Purchasing::RewardAccrual* accrual = Purchasing::RewardAccrual::Instance();
    if (!accrual) {
        // Handing in now would lose the rewards; the order stays full for later.
        Engine::Debug::LogError("[ProductionOrder] No reward granter in the scene; the order is kept");
        return false;
    }
    accrual->Accrue(order_->Rewards());
    level_ = Engine::SaturatingAdd(level_, 1);
    // Comes last: a listener reading Level gets the raised value, and one calling SetOrder
    // destroys the order whose rewards were read above.
    sent_.Raise(*this);
    return true;
}

// The order must not be null. The old subscription is cut before its order is destroyed.
void ProductionOrder::SetOrder(std::unique_ptr<::Game::Order> order) {
    fulledConnection_.Disconnect();
    order_ = std::move(order);
    fulledConnection_ = order_->InvestmentProducts().Fulled().Subscribe([this] { Evaluate(); });
    changed_.Raise(*this);
    // An order restored already full has no later filling to report, so it is checked here.
    Evaluate();
}

void ProductionOrder::Evaluate() {
    isCompleted_ = order_->InvestmentProducts().IsFull();
    if (isCompleted_) completed_.Raise(*this);
}

Data::ProductionOrderData ProductionOrder::GetData() const {
    Data::ProductionOrderData data;
    data.Level = level_;
    if (order_) data.Order.InvestmentProducts.Products = order_->InvestmentProducts().GetData();
    return data;
}

}  // namespace Game
