#include "game/model/economy/distributors/InspirationDistributor.h"

#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace Game {

InspirationDistributor::InspirationDistributor(Inspiration& inspiration, BonusLedger& ledger) {
    for (FlagInspiration& flag : inspiration) {
        const BonusType type = flag.Config().BonusType;
        IBooster& bonus = flag.Bonus();
        Core::GlobalBonuses::AddFoldingBooster(type, bonus);
        ledger.Record([type, &bonus] { Core::GlobalBonuses::RemoveFoldingBooster(type, bonus); });
    }
}

}  // namespace Game
