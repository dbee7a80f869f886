/*
 * Keeps the active manager and switches its bonus on when the first one is set. Until then the
 * bonus is inactive and the manager Id is 0.
 */
#include "game/model/economy/staff/ActiveFactoryManager.h"

#include "game/model/economy/staff/FactoryManager.h"
#include "game/model/state/bonuses/BonusContext.h"

namespace Game {

IBoosterGroup& ActiveFactoryManager::ProfitBonus() {
    return Core::BonusContext::Current().ManagerProfit();
}

ActiveFactoryManager::ActiveFactoryManager() : bonus_(bonusBase_, ProfitBonus()) {
    bonus_.SetActive(false);
}

void ActiveFactoryManager::Set(FactoryManager& manager) {
    manager_ = &manager;
    // The new bonus is in place before activation and the event, so listeners to Changed see the
    // new manager's value.
    bonusBase_.SetBooster(manager.Bonus());
    bonus_.SetActive(true);
    changed_.Raise(manager_);
}

int ActiveFactoryManager::GetActiveManagerId() const {
    return manager_ ? manager_->Id() : 0;
}

}  // namespace Game
