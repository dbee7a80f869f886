// The store's rare-ore sets. They hold no state: a set can be bought any
// number of times. Bought through the store page, the player's own share of
// the set's points is granted by the page; confirmed by product id, the set's
// fixed contents are.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/purchasing/RareOreSetConfig.h"
#include "framework/common/Event.h"
#include "game/model/state/ItemCollection.h"

namespace Game::Purchasing::RareOre {

class RareOreSet {
public:
    explicit RareOreSet(std::shared_ptr<const Data::RareOreSetConfig> config) : config_(std::move(config)) {}
    RareOreSet(const RareOreSet&) = delete;
    RareOreSet& operator=(const RareOreSet&) = delete;

    Pelm::Event<RareOreSet&>& Purchased() { return purchased_; }
    int Id() const { return config_->Id; }
    const Data::RareOreSetConfig& Config() const { return *config_; }

    // Reports a purchase whose ores the caller has granted.
    void Purchase() { purchased_.Raise(*this); }
    // Grants the fixed contents through the scene's reward granter, then reports the purchase.
    void PurchaseBaseSet();

private:
    Pelm::EventSource<RareOreSet&> purchased_;
    std::shared_ptr<const Data::RareOreSetConfig> config_;
};

class RareOreSetCollection : public ItemCollection<RareOreSet> {
public:
    // A set a config, in their order, keyed by Id (the configs' check makes the Ids run 1..n).
    explicit RareOreSetCollection(const std::vector<std::shared_ptr<const Data::RareOreSetConfig>>& configs);
    // The sets of the shipped folder, checked against the rare ores.
    RareOreSetCollection();

    // After any set's Purchased.
    Pelm::Event<>& Purchased() { return purchased_; }

    // The grant of a purchase confirmed by product id: the fixed contents of the first set of that
    // product; false when no set has it.
    bool Confirm(const std::string& productId);

private:
    Pelm::EventSource<> purchased_;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Game::Purchasing::RareOre
