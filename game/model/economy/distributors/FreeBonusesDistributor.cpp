/*
 * Registers the gold and research boosters with the global multiplied groups from the constructor;
 * the object keeps nothing and can be discarded at once.
 */
#include "game/model/economy/distributors/FreeBonusesDistributor.h"

#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/purchasing/FreeBonuses.h"

namespace Game {

FreeBonusesDistributor::FreeBonusesDistributor(Purchasing::FreeBonuses& freeBonuses) {
    Core::GlobalBonuses::AddMultiplyBooster(BonusType::Gold, freeBonuses.GoldBonus());
    Core::GlobalBonuses::AddMultiplyBooster(BonusType::Research, freeBonuses.ResearchBonus());
}

}  // namespace Game
