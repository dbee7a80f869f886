// Puts the store's double-income boosters into the multiplied parts of the
// Gold and Research global groups.
#pragma once

#include "game/model/economy/distributors/BonusLedger.h"

namespace Game {

namespace Purchasing {
class FreeBonuses;
}

class FreeBonusesDistributor {
public:
    FreeBonusesDistributor(Purchasing::FreeBonuses& freeBonuses, BonusLedger& ledger);
};

}  // namespace Game
