// One production order: what it asks for and what it pays when handed in.
#pragma once

#include <memory>
#include <vector>

#include "config/purchasing/SingleOfferData.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"

namespace Game {

class Order {
public:
    // Takes ownership of the products and the rewards. investmentProducts must not be null,
    // because both accessors dereference it.
    Order(std::unique_ptr<Investable::InvestmentProductGroup> investmentProducts,
          std::vector<Purchasing::Data::SingleOfferData> rewards)
        : investmentProducts_(std::move(investmentProducts)), rewards_(std::move(rewards)) {}
    Order(const Order&) = delete;
    Order& operator=(const Order&) = delete;

    // The mutable access is what deliveries use to invest units in the order.
    Investable::InvestmentProductGroup& InvestmentProducts() { return *investmentProducts_; }
    const Investable::InvestmentProductGroup& InvestmentProducts() const { return *investmentProducts_; }
    const std::vector<Purchasing::Data::SingleOfferData>& Rewards() const { return rewards_; }

private:
    // Never replaced during the order's life: a new order is a new object, so references taken
    // from this one end with it.
    std::unique_ptr<Investable::InvestmentProductGroup> investmentProducts_;
    std::vector<Purchasing::Data::SingleOfferData> rewards_;
};

}  // namespace Game
