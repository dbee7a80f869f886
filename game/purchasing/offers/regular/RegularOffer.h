// The regular and manager packs of the store: packs of reward lines that hold
// no state and can be bought any number of times.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/purchasing/PromoOfferConfig.h"
#include "framework/common/Event.h"

namespace Game::Purchasing::Offers::Regular {

class RegularOffer {
public:
    explicit RegularOffer(std::shared_ptr<const Data::PromoOfferConfig> config) : config_(std::move(config)) {}
    RegularOffer(const RegularOffer&) = delete;
    RegularOffer& operator=(const RegularOffer&) = delete;

    Pelm::Event<RegularOffer&>& Purchased() { return purchased_; }
    const Data::PromoOfferConfig& Config() const { return *config_; }
    const std::string& ProductId() const { return config_->OfferData.ProductId; }

    // The payment is taken: grants the pack's lines in order through the
    // scene's reward granter, then raises Purchased.
    void Purchase();

private:
    Pelm::EventSource<RegularOffer&> purchased_;
    std::shared_ptr<const Data::PromoOfferConfig> config_;
};

class RegularOfferGroup {
public:
    using Configs = std::vector<std::shared_ptr<const Data::PromoOfferConfig>>;
    using Offers = std::vector<std::unique_ptr<RegularOffer>>;

    // One pack per config, in the order given.
    explicit RegularOfferGroup(const Configs& configs);
    virtual ~RegularOfferGroup() = default;
    RegularOfferGroup(const RegularOfferGroup&) = delete;
    RegularOfferGroup& operator=(const RegularOfferGroup&) = delete;

    // After every pack's grant.
    Pelm::Event<>& Purchased() { return purchased_; }

    Offers::const_iterator begin() const { return offers_.begin(); }
    Offers::const_iterator end() const { return offers_.end(); }
    std::size_t Count() const { return offers_.size(); }

    // A payment confirmed by product id: buys the first pack of that id;
    // false when none has it.
    virtual bool Confirm(const std::string& productId);

    // The configs of one kind, in the order given.
    static Configs OfType(const Configs& configs, Game::PromoType type);

protected:
    RegularOffer* Find(const std::string& productId) const;
    // Counted as a purchase of the group.
    void RaisePurchased() { purchased_.Raise(); }

private:
    Pelm::EventSource<> purchased_;
    Offers offers_;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Game::Purchasing::Offers::Regular
