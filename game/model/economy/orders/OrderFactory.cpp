/*
 * Runs the cycle of one order factory. The active manager's Ready event leads to Deliver, which
 * moves stock into the order and starts another round while something is missing. A full order
 * gets no new round from Deliver; the Sent event then replaces it with a new one and starts the
 * manager again. Opening and prestige only switch the manager's activity and the open flag.
 */
#include "game/model/economy/orders/OrderFactory.h"

#include <algorithm>

#include "game/model/economy/orders/OrderManager.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game {

// id_ is declared before config_, so config->Id is read before the pointer is moved; the rewards
// are then taken from the member.
OrderFactory::OrderFactory(const Data::OrderFactoryData& data,
                           std::shared_ptr<const Core::Orders::Data::OrderFactoryConfig> config,
                           std::vector<WarehouseProduct*> products,
                           const OrderManagerCollection::OfferConfigs& offerConfigs)
    : id_(config->Id),
      config_(std::move(config)),
      productionOrder_(data.Order.Level),
      managers_(std::make_unique<OrderManagerCollection>(data.Managers, offerConfigs)),
      _orderCreator(std::move(products), config_->Rewards) {
    readyConnection_ = managers_->ActiveManager().Ready().Subscribe([this](OrderManager* manager) {
        if (manager) Deliver(*manager);
    });
    // The order must be set before the IsFull check below, which dereferences it. The saved
    // products are passed on to restore it.
    productionOrder_.SetOrder(
        _orderCreator.GetOrder(data.Order.Order.InvestmentProducts.Products, productionOrder_.Level()));
    sentConnection_ = productionOrder_.Sent().Subscribe([this](::Game::ProductionOrder&) { OnSent(); });
    if (!productionOrder_.Order()->InvestmentProducts().IsFull()) managers_->ActiveManager().TryStartTimer();
}

void OrderFactory::OnSent() {
    productionOrder_.SetOrder(_orderCreator.GetOrder(productionOrder_.Level()));
    managers_->ActiveManager().TryStartTimer();
}

void OrderFactory::Deliver(OrderManager& manager) {
    auto& requirements = productionOrder_.Order()->InvestmentProducts();
    const std::int64_t volume = manager.Volume().Value();
    std::int64_t left = volume;
    for (std::size_t i = 0; i < requirements.size() && left > 0; ++i) {
        Investable::InvestmentProduct& requirement = requirements[i];
        if (requirement.IsFull()) continue;
        WarehouseProduct& stock = requirement.WarehouseProduct();
        // One volume is shared across the requirements in order. With a volume of 10, a first one
        // lacking 4 with 7 in stock takes 4; a second lacking 9 with 5 in stock takes 5, and 1 is
        // left over.
        const std::int64_t n =
            std::min({requirement.TargetInvested().Value() - requirement.Invested().Value(),
                      stock.GetFreeProductCount(), left});
        // The stock is spent before the investment, so a refused spend leaves the requirement
        // unchanged.
        if (n <= 0 || !stock.TrySpend(n)) continue;
        requirement.Invest(n);
        left -= n;
    }
    // Experience counts the units delivered, 9 in the case above, not the manager's volume.
    if (volume - left > 0) manager.Experience().Add(static_cast<double>(volume - left));
    // A round that delivered nothing also leads to the next, so the manager tries again once stock
    // may have arrived.
    if (!requirements.IsFull()) managers_->ActiveManager().TryStartTimer();
}

void OrderFactory::Open() {
    managers_->ActiveManager().SetActive(true);
    isOpen_ = true;
    opened_.Raise(*this);
}

void OrderFactory::SetPrestigeValue() {
    // Stops the timer without touching the order, so a half-filled one goes on after the next Open
    // with a full round.
    managers_->ActiveManager().SetActive(false);
    isOpen_ = false;
}

Data::OrderFactoryData OrderFactory::GetData() const {
    return {id_, productionOrder_.GetData(), managers_->GetData()};
}

}  // namespace Game
