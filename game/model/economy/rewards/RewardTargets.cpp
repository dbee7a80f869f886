/*
 * Collects pointers and small functions through which rewards reach the currency, the island and
 * the inspirations. Each of the three parts is checked on its own, so a model without an island
 * can still be paid in gold and gems. The result holds raw pointers into the model, so it must not
 * outlive those parts; RewardAccrual gathers a new set for each grant.
 */
#include "game/model/economy/rewards/RewardTargets.h"

#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"

namespace Game::Purchasing {

RewardTargets RewardTargets::From(GameInfo& gameInfo) {
    RewardTargets targets;
    if (GameCurrency* currency = gameInfo.Currency()) {
        targets.Gold = &currency->Gold();
        targets.Gems = &currency->Gems();
        targets.Masters = &currency->Masters();
    }
    if (Game::Island* island = gameInfo.Island()) {
        ResearchCollection& research = island->Research();
        // An empty function marks the absent queue, so callers must test it before the call, as
        // calling an empty std::function throws.
        targets.AddResearchProgress = [queue = &research.ResearchQueue()](double points) {
            queue->AddProgress(points);
        };
        targets.AddAccumulatedPrestige = [prestige = &island->Prestige()](int count) {
            prestige->AddAccumulatedPrestige(count);
        };
        targets.RoyalCourt = &island->RoyalCourt();
        targets.RareOres = &island->RareOreMining().RareOres();
        targets.Warehouse = &island->Warehouse();
        targets.ResearchSpeed = &research.ResearchSpeed().Speed();
    }
    if (Game::Inspiration* inspiration = gameInfo.Inspiration()) {
        // The Id is looked up when the function is called, so an unknown one gives nullptr at that
        // point, apart from the function itself being unset.
        targets.InspirationStock = [inspiration](int id) -> ICurrency<int>* {
            FlagInspiration* flag = inspiration->GetItem(id);
            return flag ? &flag->InStock() : nullptr;
        };
    }
    return targets;
}

}  // namespace Game::Purchasing
