/*
 * Sends a reward to exactly one payer: the Accrue callback if set, else the scene's accrual,
 * labelled "Missions".
 */
#include "game/model/progression/missions/MissionWorld.h"

#include "game/model/economy/rewards/RewardAccrual.h"

namespace Game::Core::World::Missions {

void MissionWorld::Pay(Game::RewardType type, double value) const {
    if (Accrue) {
        Accrue(type, value);
        return;
    }
    Game::Purchasing::RewardAccrual::AccrueInScene(type, value, "Missions");
}

}  // namespace Game::Core::World::Missions
