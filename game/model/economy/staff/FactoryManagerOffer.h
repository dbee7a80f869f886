// One manager offer of one factory: bought or not, its gold price, and the
// manager it offers, with that factory's level and experience.
#pragma once

#include <memory>

#include "config/factories/FactoryManagerOfferConfig.h"
#include "framework/common/Event.h"
#include "game/model/economy/staff/FactoryManager.h"
#include "game/model/saving/FactoryStaffData.h"

namespace Game {

class FactoryManagerOffer {
public:
    FactoryManagerOffer(const Data::FactoryManagerOfferData& data,
                        std::shared_ptr<const Core::Factories::Data::FactoryManagerOfferConfig> config);
    FactoryManagerOffer(const FactoryManagerOffer&) = delete;
    FactoryManagerOffer& operator=(const FactoryManagerOffer&) = delete;

    Pelm::Event<FactoryManagerOffer&>& Purchased() { return purchased_; }
    bool IsPurchased() const { return isPurchased_; }
    // The gold price; the other payment kinds charge the configured price.
    double Price() const { return price_; }
    ::Game::FactoryManager& Manager() { return manager_; }
    const Core::Factories::Data::FactoryManagerOfferConfig& Config() const { return *config_; }

    void Purchase();
    void SetPrice(double price) { price_ = price; }
    Data::FactoryManagerOfferData GetData() const;

private:
    Pelm::EventSource<FactoryManagerOffer&> purchased_;
    bool isPurchased_;
    double price_;
    std::shared_ptr<const Core::Factories::Data::FactoryManagerOfferConfig> config_;
    ::Game::FactoryManager manager_;
};

}  // namespace Game
