// A factory's current order and its level. Handing in a full order grants
// its rewards, raises the level and asks the factory for the next order
// (Sent); a new order that is full at once is Completed straight away.
#pragma once

#include <memory>
#include <vector>

#include "config/purchasing/SingleOfferData.h"
#include "framework/common/Event.h"
#include "game/model/economy/orders/Order.h"
#include "game/model/saving/OrderFactoryCollectionData.h"

namespace Game {

class ProductionOrder {
public:
    // A level below 1 loads as 1.
    explicit ProductionOrder(int level);
    ProductionOrder(const ProductionOrder&) = delete;
    ProductionOrder& operator=(const ProductionOrder&) = delete;

    Pelm::Event<ProductionOrder&>& Sent() { return sent_; }
    Pelm::Event<ProductionOrder&>& Changed() { return changed_; }
    Pelm::Event<ProductionOrder&>& Completed() { return completed_; }
    int Level() const { return level_; }
    bool IsCompleted() const { return isCompleted_; }
    // Null until the first SetOrder.
    ::Game::Order* Order() const { return order_.get(); }

    // Hands in the order when it is full, granting its rewards through the
    // scene's reward granter; false, changing nothing, otherwise (also when
    // the scene has no granter, so no reward is lost).
    [[nodiscard]] bool TrySpend();
    void SetOrder(std::unique_ptr<::Game::Order> order);
    Data::ProductionOrderData GetData() const;

private:
    void Evaluate();

    Pelm::EventSource<ProductionOrder&> sent_;
    Pelm::EventSource<ProductionOrder&> changed_;
    Pelm::EventSource<ProductionOrder&> completed_;
    int level_;
    bool isCompleted_ = false;
    std::unique_ptr<::Game::Order> order_;
    Pelm::ScopedConnection fulledConnection_;
};

}  // namespace Game
