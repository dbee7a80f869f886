// The daily pack: one Daily pack drawn per local calendar day, at the start of
// the game only (a new day while the game runs changes nothing until the next
// start). It can be bought once by its button; the day's pack stays bought.
#pragma once

#include <memory>
#include <string>

#include "engine/time/DateTime.h"
#include "game/model/saving/PurchasesData.h"
#include "game/purchasing/offers/regular/RegularOffer.h"

namespace Game::Purchasing::Offers {

class DailyOffer : public Regular::RegularOfferGroup {
public:
    // The Daily packs among `configs` make the list. A saved pack of an earlier
    // day, or none (Id 0), gives a new random pack, not bought, dated today;
    // a saved pack of today keeps its flag, and its Id, or a random one when
    // no Daily pack has that Id any more. Throws std::invalid_argument without
    // a Daily pack (the pack assets are checked for one).
    DailyOffer(const Game::Data::DailyOfferStateData& data, const Configs& configs);

    bool IsPurchased() const { return isPurchased_; }
    const Data::PromoOfferConfig& CurrentOfferConfig() const { return CurrentOffer().Config(); }
    // The day the current pack was drawn (local midnight when drawn here).
    Engine::DateTime FormationDate() const { return formationDate_; }
    // The day's pack; buying it marks the daily offer bought.
    Regular::RegularOffer& CurrentOffer() const { return *currentOffer_; }

    // A payment confirmed by product id: the day's pack is bought as by its
    // button; another Daily pack of that id grants its lines. Either counts
    // as one purchase. False when no Daily pack has the id.
    bool Confirm(const std::string& productId) override;

    Game::Data::DailyOfferStateData GetData() const;

private:
    void CurrentOfferOnPurchased();

    bool isPurchased_ = false;
    Engine::DateTime formationDate_;
    std::unique_ptr<Regular::RegularOffer> currentOffer_;
    Pelm::ScopedConnection currentOfferConnection_;
};

}  // namespace Game::Purchasing::Offers
