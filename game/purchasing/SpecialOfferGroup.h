// Every special pack of the store, one offer per Special pack configuration
// in ascending Id, each with its saved level. Which offers are on show is the
// store's choice; the saved selection is kept as it is until then.
#pragma once

#include <memory>
#include <vector>

#include "config/purchasing/PromoOfferConfig.h"
#include "framework/common/Event.h"
#include "game/model/saving/PurchasesData.h"
#include "game/purchasing/SpecialOffer.h"

namespace Game::Purchasing {

class SpecialOfferGroup {
public:
    using Offers = std::vector<std::unique_ptr<SpecialOffer>>;

    // Configurations of other kinds are skipped; a saved offer without a
    // configuration is dropped at the next save.
    SpecialOfferGroup(const Game::Data::SpecialOfferGroupData& data,
                      const std::vector<std::shared_ptr<const Data::PromoOfferConfig>>& configs);
    SpecialOfferGroup(const SpecialOfferGroup&) = delete;
    SpecialOfferGroup& operator=(const SpecialOfferGroup&) = delete;

    Pelm::Event<>& Purchased() { return purchased_; }

    // Every offer in list order, on show or not.
    Offers::const_iterator begin() const { return offers_.begin(); }
    Offers::const_iterator end() const { return offers_.end(); }
    std::size_t Count() const { return offers_.size(); }
    // The offer of that configuration Id, or nullptr.
    SpecialOffer* Find(int id) const;

    Game::Data::SpecialOfferGroupData GetData() const;

private:
    Pelm::EventSource<> purchased_;
    Offers offers_;
    std::vector<Game::Data::SelectedSpecialOffer> selectedOffers_;
};

}  // namespace Game::Purchasing
