// Every special pack of the store, one offer per Special pack configuration,
// each with its saved level, and the selection on show: at most two available
// offers, chosen once at the build (the saved ones first, then from the list
// shuffled). A bought offer leaves the selection until the next start.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "config/purchasing/PromoOfferConfig.h"
#include "framework/common/Event.h"
#include "game/model/saving/PurchasesData.h"
#include "game/purchasing/SpecialOffer.h"

namespace Game::Purchasing {

class SpecialOfferGroup {
public:
    using Offers = std::vector<std::unique_ptr<SpecialOffer>>;
    static constexpr std::size_t MaxActiveOffers = 2;

    // Configurations of other kinds are skipped; a saved offer without a
    // configuration is dropped at the next save.
    SpecialOfferGroup(const Game::Data::SpecialOfferGroupData& data,
                      const std::vector<std::shared_ptr<const Data::PromoOfferConfig>>& configs);
    SpecialOfferGroup(const SpecialOfferGroup&) = delete;
    SpecialOfferGroup& operator=(const SpecialOfferGroup&) = delete;

    // Raised once per counted purchase of a special offer.
    Pelm::Event<>& Purchased() { return purchased_; }

    // Every offer in list order (shuffled when the selection had to be filled), on show or not.
    Offers::const_iterator begin() const { return offers_.begin(); }
    Offers::const_iterator end() const { return offers_.end(); }
    std::size_t Count() const { return offers_.size(); }
    // The offer of that configuration Id, or nullptr.
    SpecialOffer* Find(int id) const;
    // The offers on show, in selection order.
    const std::vector<SpecialOffer*>& SelectedOffers() const { return selectedOffers_; }

    // A payment for the product confirmed outside a price button: the first offer with that
    // product id is bought, on show or not, and counted once. False when no offer has it.
    bool Confirm(const std::string& productId);

    Game::Data::SpecialOfferGroupData GetData() const;

private:
    void TrySelect(SpecialOffer& offer);
    void OnOfferPurchased(SpecialOffer& offer);
    bool IsSelected(const SpecialOffer& offer) const;

    Pelm::EventSource<> purchased_;
    Offers offers_;
    std::vector<SpecialOffer*> selectedOffers_;
    std::vector<Pelm::ScopedConnection> selectedConnections_;
};

}  // namespace Game::Purchasing
