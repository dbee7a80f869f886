// One order manager offer of one order factory: bought or not, its price, and
// the manager it offers with that factory's level and experience.
#pragma once

#include <memory>

#include "config/orders/OrderManagerOfferConfig.h"
#include "framework/common/Event.h"
#include "game/model/economy/orders/OrderManager.h"
#include "game/model/saving/OrderFactoryCollectionData.h"

namespace Game {

class OrderManagerOffer {
public:
    OrderManagerOffer(const Data::OrderManagerOfferData& data,
                      std::shared_ptr<const Core::Orders::Data::OrderManagerOfferConfig> config);
    OrderManagerOffer(const OrderManagerOffer&) = delete;
    OrderManagerOffer& operator=(const OrderManagerOffer&) = delete;

    Pelm::Event<>& Purchased() { return purchased_; }
    bool IsPurchased() const { return isPurchased_; }
    // The configured price; the factory's gold offer scales it by its region's opening price.
    double Price() const { return price_; }
    OrderManager& Manager() { return manager_; }
    const Core::Orders::Data::OrderManagerOfferConfig& Config() const { return *config_; }

    // The caller has taken the payment.
    void Purchase();
    void SetPrice(double price) { price_ = price; }
    Data::OrderManagerOfferData GetData() const;

private:
    Pelm::EventSource<> purchased_;
    bool isPurchased_;
    double price_;
    std::shared_ptr<const Core::Orders::Data::OrderManagerOfferConfig> config_;
    OrderManager manager_;
};

}  // namespace Game
