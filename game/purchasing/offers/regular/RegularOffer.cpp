/*
 * Grants a pack's reward lines and passes the purchase on to the group that owns the pack. Confirm
 * finds the pack by product id and calls the same Purchase a button would, so both ways grant
 * first, then raise the pack's event, then the group's.
 */
#include "game/purchasing/offers/regular/RegularOffer.h"

#include "engine/core/Debug.h"
#include "game/model/economy/rewards/RewardAccrual.h"

namespace Game::Purchasing::Offers::Regular {

void RegularOffer::Purchase() {
    if (RewardAccrual* accrual = RewardAccrual::Instance())
        accrual->Accrue(config_->OfferData.Content);
    else
        Engine::Debug::LogWarning("RegularOffer: no reward granter; the pack \"" + ProductId() +
                                  "\" grants nothing");
    // Raised without a granter too, so the purchase still counts.
    purchased_.Raise(*this);
}

RegularOfferGroup::RegularOfferGroup(const Configs& configs) {
    offers_.reserve(configs.size());
    for (const auto& config : configs) {
        offers_.push_back(std::make_unique<RegularOffer>(config));
        connections_.emplace_back(offers_.back()->Purchased().Subscribe([this](RegularOffer&) { RaisePurchased(); }));
    }
}

RegularOffer* RegularOfferGroup::Find(const std::string& productId) const {
    // With two packs of one product id, the earlier config wins.
    for (const auto& offer : offers_)
        if (offer->ProductId() == productId) return offer.get();
    return nullptr;
}

bool RegularOfferGroup::Confirm(const std::string& productId) {
    RegularOffer* offer = Find(productId);
    if (!offer) return false;
    offer->Purchase();
    return true;
}

RegularOfferGroup::Configs RegularOfferGroup::OfType(const Configs& configs, Game::PromoType type) {
    Configs ofType;
    // Only the pointers are copied; the configs stay shared with the caller's list.
    for (const auto& config : configs)
        if (config->PromoType == type) ofType.push_back(config);
    return ofType;
}

}  // namespace Game::Purchasing::Offers::Regular
