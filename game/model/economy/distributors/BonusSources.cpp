/*
 * Collects the distribution's inputs from the model as plain pointers, without taking ownership.
 * The warehouse is reached through the island, and both store parts through the purchases, so they
 * are present or null together.
 */
#include "game/model/economy/distributors/BonusDistributor.h"
#include "game/model/economy/island/Island.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"

namespace Game {

BonusSources BonusSources::From(GameInfo& gameInfo) {
    BonusSources sources;
    sources.Inspirations = gameInfo.Inspiration();
    if (Game::Island* island = gameInfo.Island()) sources.Warehouse = &island->Warehouse();
    if (Purchasing::Purchases* purchases = gameInfo.Purchases()) {
        sources.SpecialOffers = &purchases->SpecialOfferGroup();
        sources.FreeBonuses = &purchases->FreeBonuses();
    }
    return sources;
}

}  // namespace Game
