/*
 * Hands the model's bonus sources to the three distributors, at most once per bonus context. The
 * member overload gathers the sources from GameInfo; the static one holds the guard and does the
 * work. Each distributor acts entirely in its constructor, so the temporaries below are complete
 * operations.
 */
#include "game/model/economy/distributors/BonusDistributor.h"

#include "engine/core/Debug.h"
#include "game/model/economy/distributors/FreeBonusesDistributor.h"
#include "game/model/economy/distributors/InspirationDistributor.h"
#include "game/model/economy/distributors/SpecialBonusDistributor.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/bonuses/BonusContext.h"

namespace Game {

void BonusDistributor::ThrowBonuses() {
    GameInfo* gameInfo = GameInfo::Instance();
    if (!gameInfo) {
        Engine::Debug::LogError("BonusDistributor: no GameInfo; the bonuses are not distributed");
        // Leaves before the guard is set, so a later call can still distribute.
        return;
    }
    ThrowBonuses(BonusSources::From(*gameInfo));
}

bool BonusDistributor::ThrowBonuses(const BonusSources& sources) {
    Core::BonusContext& context = Core::BonusContext::Current();
    if (context.bonusesThrown) return false;
    // Set before the sources are looked at: one that is absent now is skipped for good, since the
    // next call returns false.
    context.bonusesThrown = true;
    if (sources.Inspirations)
        InspirationDistributor{*sources.Inspirations};
    else
        Engine::Debug::LogWarning("BonusDistributor: no inspirations to distribute");
    if (sources.SpecialOffers && sources.Warehouse)
        SpecialBonusDistributor{*sources.SpecialOffers, *sources.Warehouse};
    else
        Engine::Debug::LogWarning("BonusDistributor: no special offers or no warehouse to distribute to");
    if (sources.FreeBonuses)
        FreeBonusesDistributor{*sources.FreeBonuses};
    else
        Engine::Debug::LogWarning("BonusDistributor: no free bonuses to distribute");
    return true;
}

bool BonusDistributor::IsThrown() {
    return Core::BonusContext::Current().bonusesThrown;
}

}  // namespace Game
