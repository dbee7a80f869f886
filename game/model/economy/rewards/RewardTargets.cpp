#include "game/model/economy/rewards/RewardTargets.h"

#include "game/model/state/GameInfo.h"

namespace Game::Purchasing {

RewardTargets RewardTargets::From(GameInfo& gameInfo) {
    RewardTargets targets;
    if (GameCurrency* currency = gameInfo.Currency()) {
        targets.Gold = &currency->Gold();
        targets.Gems = &currency->Gems();
        targets.Masters = &currency->Masters();
    }
    return targets;
}

}  // namespace Game::Purchasing
