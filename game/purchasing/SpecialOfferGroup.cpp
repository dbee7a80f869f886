/*
 * Builds the offers, fills the selection and turns purchases into one group event each.
 * selectedOffers_ and selectedConnections_ run in parallel, the same index meaning the same offer,
 * so they have to grow and shrink together. A selected offer reports its purchase through
 * OnOfferPurchased, which takes it off show before raising the group's Purchased; an offer outside
 * the selection has no subscription, so Confirm raises the event itself.
 */
#include "game/purchasing/SpecialOfferGroup.h"

#include <algorithm>

#include "framework/common/Extension.h"

namespace Game::Purchasing {

SpecialOfferGroup::SpecialOfferGroup(
    const Game::Data::SpecialOfferGroupData& data,
    const std::vector<std::shared_ptr<const Data::PromoOfferConfig>>& configs) {
    for (const auto& config : configs) {
        // The first configuration of an Id wins; a repeat is skipped.
        if (config->PromoType != Game::PromoType::Special || Find(config->Id)) continue;
        Game::Data::SpecialOfferData saved;
        for (const auto& entry : data.Offers) {
            if (entry.Id == config->Id) {
                saved = entry;
                break;
            }
        }
        offers_.push_back(std::make_unique<SpecialOffer>(saved, config));
        const bool wasSelected = std::any_of(data.SelectedOffers.begin(), data.SelectedOffers.end(),
                                             [&](const auto& s) { return s.Id == config->Id; });
        // Saved picks fill the places in configuration order; one still resting is refused by
        // TrySelect, which leaves its place to the draw below.
        if (wasSelected) TrySelect(*offers_.back());
    }
    if (selectedOffers_.size() >= MaxActiveOffers) return;
    // Only the owning pointers move, so the raw pointers already in selectedOffers_ stay valid.
    Pelm::Extension::Shuffle(offers_);
    for (const auto& offer : offers_) {
        if (selectedOffers_.size() >= MaxActiveOffers) break;
        TrySelect(*offer);
    }
}

SpecialOffer* SpecialOfferGroup::Find(int id) const {
    for (const auto& offer : offers_)
        if (offer->Id() == id) return offer.get();
    return nullptr;
}

bool SpecialOfferGroup::IsSelected(const SpecialOffer& offer) const {
    return std::find(selectedOffers_.begin(), selectedOffers_.end(), &offer) != selectedOffers_.end();
}

void SpecialOfferGroup::TrySelect(SpecialOffer& offer) {
    if (selectedOffers_.size() >= MaxActiveOffers || IsSelected(offer) || !offer.IsAvailable()) return;
    selectedOffers_.push_back(&offer);
    selectedConnections_.emplace_back(
        offer.Purchased().Subscribe([this](SpecialOffer& bought) { OnOfferPurchased(bought); }));
}

void SpecialOfferGroup::OnOfferPurchased(SpecialOffer& offer) {
    const auto it = std::find(selectedOffers_.begin(), selectedOffers_.end(), &offer);
    if (it == selectedOffers_.end()) return;
    // Taken before the erase invalidates the iterator. With A and B on show, buying A gives 0, and
    // B moves to 0 in both lists.
    const auto index = it - selectedOffers_.begin();
    selectedOffers_.erase(it);
    // The handler running now belongs to this connection: it is let go once the handler is done.
    Pelm::ScopedConnection running = std::move(selectedConnections_[static_cast<std::size_t>(index)]);
    selectedConnections_.erase(selectedConnections_.begin() + index);
    purchased_.Raise();
}

bool SpecialOfferGroup::Confirm(const std::string& productId) {
    for (const auto& offer : offers_) {
        if (offer->Config().OfferData.ProductId != productId) continue;
        // Read before Purchase, which takes a selected offer off show: asked afterwards, it would
        // look unselected and be counted twice.
        const bool selected = IsSelected(*offer);
        offer->Purchase();
        // A selected offer is counted through its own purchase; one not on show is counted here.
        if (!selected) purchased_.Raise();
        return true;
    }
    return false;
}

Game::Data::SpecialOfferGroupData SpecialOfferGroup::GetData() const {
    Game::Data::SpecialOfferGroupData data;
    data.Offers.reserve(offers_.size());
    for (const auto& offer : offers_) data.Offers.push_back(offer->GetData());
    data.SelectedOffers.reserve(selectedOffers_.size());
    for (const SpecialOffer* offer : selectedOffers_) data.SelectedOffers.push_back({offer->Id()});
    return data;
}

}  // namespace Game::Purchasing
