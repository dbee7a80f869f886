#include "game/model/economy/staff/FactoryManagerExperienceAccrue.h"

#include "game/model/economy/factories/Production.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/FactoryManager.h"

namespace Game {

namespace {

std::unique_ptr<FoldingBoosterGroup>& ExperienceBonusSlot() {
    static std::unique_ptr<FoldingBoosterGroup> group = std::make_unique<FoldingBoosterGroup>();
    return group;
}

}  // namespace

IBoosterGroup& FactoryManagerExperienceAccrue::ExperienceBonus() {
    return *ExperienceBonusSlot();
}

void FactoryManagerExperienceAccrue::ResetForTests() {
    ExperienceBonusSlot() = std::make_unique<FoldingBoosterGroup>();
}

FactoryManagerExperienceAccrue::FactoryManagerExperienceAccrue(ActiveFactoryManager& activeManager,
                                                               Production& production)
    : _activeManager(activeManager), _production(production) {
    producedConnection_ = production.ProductionCycle().Produced().Subscribe([this](std::int64_t units) {
        if (FactoryManager* manager = _activeManager.Manager())
            manager->Experience().Add(ExperienceBonus().Value() * static_cast<double>(units));
    });
}

}  // namespace Game
