#include "game/purchasing/SpecialOfferGroup.h"

namespace Game::Purchasing {

SpecialOfferGroup::SpecialOfferGroup(
    const Game::Data::SpecialOfferGroupData& data,
    const std::vector<std::shared_ptr<const Data::PromoOfferConfig>>& configs)
    : selectedOffers_(data.SelectedOffers) {
    for (const auto& config : configs) {
        if (config->PromoType != Game::PromoType::Special || Find(config->Id)) continue;
        Game::Data::SpecialOfferData saved;
        for (const auto& entry : data.Offers) {
            if (entry.Id == config->Id) {
                saved = entry;
                break;
            }
        }
        offers_.push_back(std::make_unique<SpecialOffer>(saved, config));
    }
}

SpecialOffer* SpecialOfferGroup::Find(int id) const {
    for (const auto& offer : offers_)
        if (offer->Id() == id) return offer.get();
    return nullptr;
}

Game::Data::SpecialOfferGroupData SpecialOfferGroup::GetData() const {
    Game::Data::SpecialOfferGroupData data;
    data.Offers.reserve(offers_.size());
    for (const auto& offer : offers_) data.Offers.push_back(offer->GetData());
    data.SelectedOffers = selectedOffers_;
    return data;
}

}  // namespace Game::Purchasing
