// Feeds the bonus sources into the booster groups once, at the end of the
// model build: the flag inspirations into their kinds' global groups, the
// store's levelled base-price offers into every sell price, and the store's
// double-income boosters into the Gold and Research groups. A second run would
// count every bonus twice, so it runs once per model (the model's bonus
// context keeps the guard). A source that goes away leaves its groups by itself.
#pragma once

#include "engine/core/Object.h"
#include "framework/common/SingletonBehaviour.h"

namespace Game {

class GameInfo;
class Inspiration;
class Warehouse;

namespace Purchasing {
class SpecialOfferGroup;
class FreeBonuses;
}  // namespace Purchasing

// The model parts the distribution reads; an absent part is skipped with a warning.
struct BonusSources {
    Inspiration* Inspirations = nullptr;
    Purchasing::SpecialOfferGroup* SpecialOffers = nullptr;
    Game::Warehouse* Warehouse = nullptr;
    Purchasing::FreeBonuses* FreeBonuses = nullptr;

    // Whatever the model holds now.
    static BonusSources From(GameInfo& gameInfo);
};

class BonusDistributor : public Pelm::Common::SingletonBehaviour<BonusDistributor> {
public:
    // Distributes from the scene's model root. Does nothing after the first time.
    void ThrowBonuses();
    // Distributes from these parts; false (and nothing done) when the bonuses were thrown already.
    static bool ThrowBonuses(const BonusSources& sources);
    static bool IsThrown();
};

}  // namespace Game
