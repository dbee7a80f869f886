/*
 * Registers each flag's bonus under its configured BonusType from the constructor, so flags of the
 * same type land in the same group.
 */
#include "game/model/economy/distributors/InspirationDistributor.h"

#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace Game {

InspirationDistributor::InspirationDistributor(Inspiration& inspiration) {
    for (FlagInspiration& flag : inspiration) {
        Core::GlobalBonuses::AddFoldingBooster(flag.Config().BonusType, flag.Bonus());
    }
}

}  // namespace Game
