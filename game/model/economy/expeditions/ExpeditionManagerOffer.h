// One expedition manager offer: bought or not, and the manager it offers.
#pragma once

#include <memory>

#include "config/expeditions/ExpeditionManagerOfferConfig.h"
#include "framework/common/Event.h"
#include "game/model/economy/expeditions/ExpeditionManager.h"
#include "game/model/saving/ExpeditionCollectionData.h"

namespace Game {

class ExpeditionManagerOffer {
public:
    // A bought offer brings its manager back as saved; one never bought offers
    // the full volume at standard priority.
    ExpeditionManagerOffer(
        const Data::ExpeditionManagerOfferData& data,
        std::shared_ptr<const Core::Expeditions::Data::ExpeditionManagerOfferConfig> config);
    ExpeditionManagerOffer(const ExpeditionManagerOffer&) = delete;
    ExpeditionManagerOffer& operator=(const ExpeditionManagerOffer&) = delete;

    Pelm::Event<>& Purchased() { return purchased_; }
    bool IsPurchased() const { return isPurchased_; }
    ExpeditionManager& Manager() { return manager_; }
    const ExpeditionManager& Manager() const { return manager_; }
    const Core::Expeditions::Data::ExpeditionManagerOfferConfig& Config() const { return *config_; }

    // The caller has taken the payment.
    void Purchase();
    Data::ExpeditionManagerOfferData GetData() const;

private:
    Pelm::EventSource<> purchased_;
    bool isPurchased_;
    std::shared_ptr<const Core::Expeditions::Data::ExpeditionManagerOfferConfig> config_;
    ExpeditionManager manager_;
};

}  // namespace Game
