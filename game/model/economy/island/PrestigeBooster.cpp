/*
 * Chains a level into a linear increment and that into a booster, switched on at construction.
 */
#include "game/model/economy/island/PrestigeBooster.h"

namespace Game {

PrestigeBooster::PrestigeBooster(int level, double baseValue, double increase)
    : level_(level, MaximumLevel), increment_(level_, baseValue, increase, false), booster_(increment_) {
    booster_.SetActive(true);
}

}  // namespace Game
