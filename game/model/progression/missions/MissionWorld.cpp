#include "game/model/progression/missions/MissionWorld.h"

#include "engine/core/Debug.h"
#include "game/model/economy/rewards/RewardAccrual.h"

namespace Game::Core::World::Missions {

void MissionWorld::Pay(Game::RewardType type, double value) const {
    if (Accrue) {
        Accrue(type, value);
        return;
    }
    if (auto* accrual = Game::Purchasing::RewardAccrual::Instance())
        accrual->Accrue(type, value);
    else
        Engine::Debug::LogWarning("Missions: no reward granter; the reward is skipped");
}

}  // namespace Game::Core::World::Missions
