// Puts the store's double-income boosters into the multiplied parts of the
// Gold and Research global groups.
#pragma once

namespace Game {

namespace Purchasing {
class FreeBonuses;
}

class FreeBonusesDistributor {
public:
    FreeBonusesDistributor(Purchasing::FreeBonuses& freeBonuses);
};

}  // namespace Game
