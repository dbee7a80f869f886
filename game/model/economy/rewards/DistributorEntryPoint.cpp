/*
 * Runs the two halves of the bonus setup in order, first throwing the sources into the global
 * groups and then adding those groups to their targets. A missing distributor is logged but does
 * not stop the second half.
 */
#include "game/model/economy/rewards/DistributorEntryPoint.h"

#include "engine/core/Debug.h"
#include "game/model/state/GameInfo.h"

namespace Game::Core::Distributors {

void DistributorEntryPoint::Init() {
    if (BonusDistributor* distributor = _bonusDistributor ? _bonusDistributor.get() : BonusDistributor::Instance())
        distributor->ThrowBonuses();
    else
        Engine::Debug::LogError("DistributorEntryPoint: no BonusDistributor; the bonus sources are not thrown");

    if (GlobalBonusesDispatcher* dispatcher = _globalBonusesDispatcher.get()) {
        dispatcher->Distribute();
    } else if (GameInfo* gameInfo = GameInfo::Instance()) {
        // The static overload takes the targets directly, so no dispatcher component is needed
        // here.
        GlobalBonusesDispatcher::Distribute(BonusTargets::From(*gameInfo));
    } else {
        Engine::Debug::LogError("DistributorEntryPoint: no GameInfo; the bonuses are not distributed");
    }
}

}  // namespace Game::Core::Distributors
