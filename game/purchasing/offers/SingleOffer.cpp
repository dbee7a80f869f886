/*
 * Routes every purchase of a gem pack through one handler, whether it came from the pack itself or
 * from a confirmed product id. Purchase raises the pack's event, OnOfferPurchased grants the
 * reward, and then the set raises its own Purchased.
 */
#include "game/purchasing/offers/SingleOffer.h"

#include <utility>

#include "engine/core/Debug.h"
#include "game/model/economy/rewards/RewardAccrual.h"

namespace Game::Purchasing::Offers {

SingleOfferSet::SingleOfferSet(std::shared_ptr<const Data::SingleOfferSetConfig> config, RewardAccrual* accrual)
    : config_(std::move(config)), accrual_(accrual) {
    offers_.reserve(config_->Offers.size());
    for (const Data::SingleOfferConfig& entry : config_->Offers) {
        // The pack keeps a pointer to this entry, so the loop must go by reference; config_ keeps
        // the entry alive.
        offers_.push_back(std::make_unique<SingleOffer>(entry));
        connections_.emplace_back(
            offers_.back()->Purchased().Subscribe([this](SingleOffer& offer) { OnOfferPurchased(offer); }));
    }
}

bool SingleOfferSet::Confirm(const std::string& productId) {
    for (const auto& offer : offers_) {
        if (offer->Config().ProductId != productId) continue;
        offer->Purchase();
        return true;
    }
    return false;
}

void SingleOfferSet::OnOfferPurchased(SingleOffer& offer) {
    // Looked up at each purchase, so a granter that appears after construction is still found.
    RewardAccrual* accrual = accrual_ ? accrual_.get() : RewardAccrual::Instance();
    if (accrual)
        accrual->Accrue(offer.Config().RewardType, offer.Config().Count);
    else
        Engine::Debug::LogWarning("SingleOfferSet: no reward granter; the pack \"" + offer.Config().ProductId +
                                  "\" grants nothing");
    // Also a kind the grant does not know: the payment was taken.
    purchased_.Raise();
}

}  // namespace Game::Purchasing::Offers
