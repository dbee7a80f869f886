// The time-limited offers: one offer at a time, drawn at a start once the
// previous one has expired, from a ladder of weights. A new game opens with the
// last starting offer; starting offers left to run out are followed by other
// starting offers; once one is bought the temporary offers take over, each
// purchase lifting the next offer one weight step and each offer left to run
// out lowering it one step (a step to a weight nobody has keeps the weight).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/purchasing/TempOfferConfig.h"
#include "framework/common/Event.h"
#include "game/model/saving/PurchasesData.h"
#include "game/purchasing/TempOffer.h"

namespace Game::Purchasing {

class TempOfferGroup {
public:
    using Configs = std::vector<std::shared_ptr<const Data::Config::TempOfferConfig>>;

    // The offers of the shipped folder (a broken one throws).
    explicit TempOfferGroup(const Game::Data::TempOfferGroupData& data);
    // These offers, in ascending Id; without a starting offer it throws std::invalid_argument.
    TempOfferGroup(const Game::Data::TempOfferGroupData& data, Configs configs);
    TempOfferGroup(const TempOfferGroup&) = delete;
    TempOfferGroup& operator=(const TempOfferGroup&) = delete;

    // Raised once per counted purchase.
    Pelm::Event<>& Purchased() { return purchased_; }
    TempOffer& Offer() { return offer_; }
    const TempOffer& Offer() const { return offer_; }

    // A payment for the product confirmed outside a price button: the current offer's product
    // buys the offer while it is not bought yet; any other offer's pack (or the bought current
    // one's) is granted. Counted once either way; false when no offer sells the product.
    bool Confirm(const std::string& productId);

    Game::Data::TempOfferGroupData GetData() const;

private:
    void StartOver();
    void Continue(const Configs& candidates, int lookupId, const Game::Data::TempOfferData& saved);
    void Activate(std::shared_ptr<const Data::Config::TempOfferConfig> config);

    Pelm::EventSource<> purchased_;
    TempOffer offer_;
    Configs configs_;       // the starting offers
    Configs totalConfigs_;  // every offer, by Id
    Configs temps_;         // the temporary offers
    Pelm::ScopedConnection offerPurchased_;
};

}  // namespace Game::Purchasing
