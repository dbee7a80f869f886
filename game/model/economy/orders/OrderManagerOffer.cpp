/*
 * Holds one offer's purchase flag and its manager's progress, and saves both.
 */
#include "game/model/economy/orders/OrderManagerOffer.h"

namespace Game {

OrderManagerOffer::OrderManagerOffer(
    const Data::OrderManagerOfferData& data,
    std::shared_ptr<const Core::Orders::Data::OrderManagerOfferConfig> config)
    : isPurchased_(data.IsPurchased),
      price_(config->PaymentData.Price),
      config_(std::move(config)),
      manager_(data.Manager, config_->ManagerConfig) {}

// The flag is set before the event, so listeners already see IsPurchased as true. A repeated call
// raises the event again.
void OrderManagerOffer::Purchase() {
    isPurchased_ = true;
    purchased_.Raise();
}

Data::OrderManagerOfferData OrderManagerOffer::GetData() const {
    return {config_->Id, isPurchased_, manager_.GetData()};
}

}  // namespace Game
