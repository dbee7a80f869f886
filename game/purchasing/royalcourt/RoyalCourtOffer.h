// The store's premium masters: an offer a court position, bought once for good.
// A bought offer installs its position's premium master again at every start,
// so the master is back after its hire ended or an ordinary master replaced it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/purchasing/RoyalCourtOfferConfig.h"
#include "framework/common/Event.h"
#include "game/model/saving/PurchasesData.h"
#include "game/model/state/ItemCollection.h"

namespace Game::Purchasing::RoyalCourt {

class RoyalCourtOffer {
public:
    RoyalCourtOffer(std::shared_ptr<const Data::RoyalCourtOfferConfig> config, bool isPurchased);
    RoyalCourtOffer(const RoyalCourtOffer&) = delete;
    RoyalCourtOffer& operator=(const RoyalCourtOffer&) = delete;

    Pelm::Event<RoyalCourtOffer&>& Purchased() { return purchased_; }
    int Id() const { return config_->Id; }
    const Data::RoyalCourtOfferConfig& Config() const { return *config_; }
    bool IsPurchased() const { return isPurchased_; }
    // From false to true raises Purchased; any other change raises nothing.
    void SetIsPurchased(bool isPurchased);

    // Buys the offer when it is not bought yet; a second call does nothing.
    void Purchase() { SetIsPurchased(true); }

private:
    Pelm::EventSource<RoyalCourtOffer&> purchased_;
    std::shared_ptr<const Data::RoyalCourtOfferConfig> config_;
    bool isPurchased_;
};

class RoyalCourtOfferCollection : public ItemCollection<RoyalCourtOffer> {
public:
    // Every offer of the configs in their order, bought as the saved entry of its Id says (none: not
    // bought). Bought offers install their premium masters at once, through the scene's reward granter;
    // that neither counts as a purchase nor raises Purchased.
    RoyalCourtOfferCollection(const std::vector<Game::Data::RoyalCourtOfferData>& saved,
                              const std::vector<std::shared_ptr<const Data::RoyalCourtOfferConfig>>& configs);
    // The same with the offers of the shipped folder, checked against the court's positions.
    explicit RoyalCourtOfferCollection(const std::vector<Game::Data::RoyalCourtOfferData>& saved);

    // After an offer is bought and its premium master installed.
    Pelm::Event<>& Purchased() { return purchased_; }

    // The grant of a purchase confirmed by product id: buys the first offer of that product unless it is
    // bought already; true when an offer has the product either way.
    bool Confirm(const std::string& productId);

    std::vector<Game::Data::RoyalCourtOfferData> GetStateData() const;

private:
    static void InstallMaster(const RoyalCourtOffer& offer);

    Pelm::EventSource<> purchased_;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Game::Purchasing::RoyalCourt
