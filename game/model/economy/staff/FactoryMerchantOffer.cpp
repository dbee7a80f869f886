/*
 * Holds the purchase state and price of an offer together with its merchant.
 */
#include "game/model/economy/staff/FactoryMerchantOffer.h"

namespace Game {

FactoryMerchantOffer::FactoryMerchantOffer(const Data::FactoryMerchantOfferData& data,
                                           const Core::Factories::Data::FactoryMerchantOfferConfig& config)
    : isPurchased_(data.IsPurchased),
      price_(config.PaymentData.Price),
      config_(config),
      merchant_(data.Merchant, config.MerchantConfig) {}

// Takes no payment itself. The flag is set before the event, so listeners already see the offer as
// purchased.
void FactoryMerchantOffer::Purchase() {
    isPurchased_ = true;
    purchased_.Raise(*this);
}

Data::FactoryMerchantOfferData FactoryMerchantOffer::GetData() const {
    return {config_.Id, isPurchased_, merchant_.GetData()};
}

}  // namespace Game
