#include "game/model/economy/staff/ActiveFactoryManager.h"

#include "game/model/economy/staff/FactoryManager.h"

namespace Game {

namespace {

std::unique_ptr<FoldingBoosterGroup>& ProfitBonusSlot() {
    static std::unique_ptr<FoldingBoosterGroup> group = std::make_unique<FoldingBoosterGroup>();
    return group;
}

}  // namespace

IBoosterGroup& ActiveFactoryManager::ProfitBonus() {
    return *ProfitBonusSlot();
}

void ActiveFactoryManager::ResetForTests() {
    ProfitBonusSlot() = std::make_unique<FoldingBoosterGroup>();
}

ActiveFactoryManager::ActiveFactoryManager() : bonus_(bonusBase_, ProfitBonus()) {
    bonus_.SetActive(false);
}

void ActiveFactoryManager::Set(FactoryManager& manager) {
    manager_ = &manager;
    bonusBase_.SetBooster(manager.Bonus());
    bonus_.SetActive(true);
    changed_.Raise(manager_);
}

int ActiveFactoryManager::GetActiveManagerId() const {
    return manager_ ? manager_->Id() : 0;
}

}  // namespace Game
