/*
 * Holds the purchase state and price of an offer together with its manager.
 */
#include "game/model/economy/staff/FactoryManagerOffer.h"

namespace Game {

// config_ is declared before manager_, which keeps a reference into it; the parameter is already
// moved from by then.
FactoryManagerOffer::FactoryManagerOffer(
    const Data::FactoryManagerOfferData& data,
    std::shared_ptr<const Core::Factories::Data::FactoryManagerOfferConfig> config)
    : isPurchased_(data.IsPurchased),
      price_(config->PaymentData.Price),
      config_(std::move(config)),
      manager_(data.Manager, config_->ManagerConfig) {}

void FactoryManagerOffer::Purchase() {
    isPurchased_ = true;
    purchased_.Raise(*this);
}

Data::FactoryManagerOfferData FactoryManagerOffer::GetData() const {
    return {config_->Id, isPurchased_, manager_.GetData()};
}

}  // namespace Game
