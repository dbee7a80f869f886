/*
 * Pays a reward through the Accrue callback when one is set, otherwise through the scene's
 * RewardAccrual under the label "Achievements".
 */
#include "game/model/progression/achievements/AchievementWorld.h"

#include "game/model/economy/rewards/RewardAccrual.h"

namespace Game::Core::World::Achievements {

void AchievementWorld::Pay(Game::RewardType type, double value) const {
    if (Accrue) {
        Accrue(type, value);
        return;
    }
    Game::Purchasing::RewardAccrual::AccrueInScene(type, value, "Achievements");
}

}  // namespace Game::Core::World::Achievements
