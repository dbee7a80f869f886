/*
 * Keeps the bought flag of each premium master offer and installs the master for bought ones. At
 * construction the flags come from the saved entries; later, Confirm or Purchase flips a flag, and
 * the offer's event installs the master and then raises the collection's Purchased. GetStateData
 * turns the flags back into entries for saving.
 */
#include "game/purchasing/royalcourt/RoyalCourtOffer.h"

#include <set>

#include "config/royalcourt/RoyalCourtPositionConfig.h"
#include "game/model/economy/rewards/RewardAccrual.h"

namespace Game::Purchasing::RoyalCourt {

RoyalCourtOffer::RoyalCourtOffer(std::shared_ptr<const Data::RoyalCourtOfferConfig> config, bool isPurchased)
    : config_(std::move(config)), isPurchased_(isPurchased) {}

void RoyalCourtOffer::SetIsPurchased(bool isPurchased) {
    // Setting true twice raises once. Going back to false is silent, but the next Purchase then
    // raises again.
    if (isPurchased_ == isPurchased) return;
    isPurchased_ = isPurchased;
    if (isPurchased_) purchased_.Raise(*this);
}

namespace {

std::vector<std::shared_ptr<const Data::RoyalCourtOfferConfig>> ShippedOffers() {
    std::set<int> positionIds;
    for (const auto& position : Game::Core::World::RoyalCourt::Data::RoyalCourtPositionConfig::LoadAll())
        positionIds.insert(position->Id);
    return Data::RoyalCourtOfferConfig::LoadAll(positionIds);
}

}  // namespace

RoyalCourtOfferCollection::RoyalCourtOfferCollection(const std::vector<Game::Data::RoyalCourtOfferData>& saved)
    : RoyalCourtOfferCollection(saved, ShippedOffers()) {}

RoyalCourtOfferCollection::RoyalCourtOfferCollection(
    const std::vector<Game::Data::RoyalCourtOfferData>& saved,
    const std::vector<std::shared_ptr<const Data::RoyalCourtOfferConfig>>& configs) {
    for (const auto& config : configs) {
        bool purchased = false;
        // The first saved entry with the Id decides; later duplicates are ignored, and saved Ids
        // without a config are dropped from the next GetStateData.
        for (const auto& entry : saved)
            if (entry.Id == config->Id) {
                purchased = entry.IsPurchased;
                break;
            }
        RoyalCourtOffer& offer = _items.Add(config->Id, std::make_unique<RoyalCourtOffer>(config, purchased));
        // The master is installed before Purchased goes out, so listeners already find it in
        // place.
        connections_.push_back(offer.Purchased().Subscribe([this](RoyalCourtOffer& bought) {
            InstallMaster(bought);
            purchased_.Raise();
        }));
        // The flag went in through the constructor, which raises no event, so the handler above
        // has not run for a saved purchase.
        if (purchased) InstallMaster(offer);
    }
}

void RoyalCourtOfferCollection::InstallMaster(const RoyalCourtOffer& offer) {
    RewardAccrual::AccrueInScene(RewardType::RoyalCourtManagers, offer.Id(), "Royal-court offers");
}

bool RoyalCourtOfferCollection::Confirm(const std::string& productId) {
    for (RoyalCourtOffer& offer : *this)
        if (offer.Config().ProductId == productId) {
            // Does nothing for an offer already bought, so a payment confirmed twice installs the
            // master once here and still returns true.
            offer.Purchase();
            return true;
        }
    return false;
}

std::vector<Game::Data::RoyalCourtOfferData> RoyalCourtOfferCollection::GetStateData() const {
    std::vector<Game::Data::RoyalCourtOfferData> data;
    data.reserve(Count());
    for (const RoyalCourtOffer& offer : *this) data.push_back({offer.Id(), offer.IsPurchased()});
    return data;
}

}  // namespace Game::Purchasing::RoyalCourt
