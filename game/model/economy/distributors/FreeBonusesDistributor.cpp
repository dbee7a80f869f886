#include "game/model/economy/distributors/FreeBonusesDistributor.h"

#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/purchasing/FreeBonuses.h"

namespace Game {

FreeBonusesDistributor::FreeBonusesDistributor(Purchasing::FreeBonuses& freeBonuses, BonusLedger& ledger) {
    const auto add = [&ledger](BonusType type, IBooster& booster) {
        Core::GlobalBonuses::AddMultiplyBooster(type, booster);
        ledger.Record([type, &booster] { Core::GlobalBonuses::RemoveMultiplyBooster(type, booster); });
    };
    add(BonusType::Gold, freeBonuses.GoldBonus());
    add(BonusType::Research, freeBonuses.ResearchBonus());
}

}  // namespace Game
