#include "game/model/economy/distributors/BonusDistributor.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"

namespace Game {

BonusSources BonusSources::From(GameInfo& /*gameInfo*/) {
    BonusSources sources;
    // The store registers itself; the island's warehouse and the inspirations join from the model root.
    if (Purchasing::Purchases* purchases = Purchasing::Purchases::Instance()) {
        sources.SpecialOffers = &purchases->SpecialOfferGroup();
        sources.FreeBonuses = &purchases->FreeBonuses();
    }
    return sources;
}

}  // namespace Game
