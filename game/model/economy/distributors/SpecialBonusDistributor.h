// Puts the bonus of every special offer whose first content line is a
// base-price multiplier into the sell price of every product, in warehouse
// order. The bonus equals the offer's level, so each purchase raises prices.
#pragma once

namespace Game {

class Warehouse;

namespace Purchasing {
class SpecialOfferGroup;
}

class SpecialBonusDistributor {
public:
    SpecialBonusDistributor(Purchasing::SpecialOfferGroup& specialOffers, Warehouse& warehouse);
};

}  // namespace Game
