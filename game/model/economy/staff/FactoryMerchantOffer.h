// One merchant offer of one factory: bought or not, its gold price, and the
// merchant it offers, with that factory's level, experience and volume.
#pragma once

#include "config/factories/FactoryMerchantOfferConfig.h"
#include "framework/common/Event.h"
#include "game/model/economy/staff/FactoryMerchant.h"
#include "game/model/saving/FactoryStaffData.h"

namespace Game {

class FactoryMerchantOffer {
public:
    // The configuration lives in the shared FactoryConfig, which outlives the model.
    FactoryMerchantOffer(const Data::FactoryMerchantOfferData& data,
                         const Core::Factories::Data::FactoryMerchantOfferConfig& config);
    FactoryMerchantOffer(const FactoryMerchantOffer&) = delete;
    FactoryMerchantOffer& operator=(const FactoryMerchantOffer&) = delete;

    Pelm::Event<FactoryMerchantOffer&>& Purchased() { return purchased_; }
    bool IsPurchased() const { return isPurchased_; }
    // The gold price; the other payment kinds charge the configured price.
    double Price() const { return price_; }
    ::Game::FactoryMerchant& Merchant() { return merchant_; }
    const Core::Factories::Data::FactoryMerchantOfferConfig& Config() const { return config_; }

    void Purchase();
    void SetPrice(double price) { price_ = price; }
    Data::FactoryMerchantOfferData GetData() const;

private:
    Pelm::EventSource<FactoryMerchantOffer&> purchased_;
    bool isPurchased_;
    double price_;
    const Core::Factories::Data::FactoryMerchantOfferConfig& config_;
    ::Game::FactoryMerchant merchant_;
};

}  // namespace Game
