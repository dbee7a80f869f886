// The gem packs of the store. A pack holds no state and can be bought any
// number of times; its set grants the pack's single reward and reports the
// purchase.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/purchasing/SingleOfferSetConfig.h"
#include "engine/core/Object.h"
#include "framework/common/Event.h"

namespace Game::Purchasing {
class RewardAccrual;
}

namespace Game::Purchasing::Offers {

class SingleOffer {
public:
    // The config belongs to the set, which outlives the pack.
    explicit SingleOffer(const Data::SingleOfferConfig& config) : config_(&config) {}
    SingleOffer(const SingleOffer&) = delete;
    SingleOffer& operator=(const SingleOffer&) = delete;

    Pelm::Event<SingleOffer&>& Purchased() { return purchased_; }
    const Data::SingleOfferConfig& Config() const { return *config_; }

    // The payment is taken; the set grants and reports it.
    void Purchase() { purchased_.Raise(*this); }

private:
    Pelm::EventSource<SingleOffer&> purchased_;
    const Data::SingleOfferConfig* config_;
};

class SingleOfferSet {
public:
    using Offers = std::vector<std::unique_ptr<SingleOffer>>;

    // One pack per entry of the config's Offers, in order. Grants go to
    // `accrual`, or, when it is null or gone by then, to the scene's granter.
    SingleOfferSet(std::shared_ptr<const Data::SingleOfferSetConfig> config, RewardAccrual* accrual);
    SingleOfferSet(const SingleOfferSet&) = delete;
    SingleOfferSet& operator=(const SingleOfferSet&) = delete;

    // After every pack's grant.
    Pelm::Event<>& Purchased() { return purchased_; }
    const Data::SingleOfferSetConfig& Config() const { return *config_; }

    Offers::const_iterator begin() const { return offers_.begin(); }
    Offers::const_iterator end() const { return offers_.end(); }
    std::size_t Count() const { return offers_.size(); }

    // A payment confirmed by product id: buys the first pack of that id;
    // false when none has it.
    bool Confirm(const std::string& productId);

private:
    void OnOfferPurchased(SingleOffer& offer);

    Pelm::EventSource<> purchased_;
    std::shared_ptr<const Data::SingleOfferSetConfig> config_;
    Engine::Ref<RewardAccrual> accrual_;
    Offers offers_;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Game::Purchasing::Offers
