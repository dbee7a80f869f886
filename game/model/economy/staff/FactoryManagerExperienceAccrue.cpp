/*
 * Turns finished batches into experience for whichever manager is active at that moment.
 */
#include "game/model/economy/staff/FactoryManagerExperienceAccrue.h"

#include "game/model/economy/factories/Production.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/FactoryManager.h"
#include "game/model/state/bonuses/BonusContext.h"

namespace Game {

IBoosterGroup& FactoryManagerExperienceAccrue::ExperienceBonus() {
    return Core::BonusContext::Current().ManagerExperience();
}

FactoryManagerExperienceAccrue::FactoryManagerExperienceAccrue(ActiveFactoryManager& activeManager,
                                                               Production& production)
    : _activeManager(activeManager), _production(production) {
    // The manager is looked up at each batch, so a change of manager needs no new subscription.
    // With none active the batch gives nothing. 20 units at a bonus of 1.5 add 30 experience.
    producedConnection_ = production.ProductionCycle().Produced().Subscribe([this](std::int64_t units) {
        if (FactoryManager* manager = _activeManager.Manager())
            manager->Experience().Add(ExperienceBonus().Value() * static_cast<double>(units));
    });
}

}  // namespace Game
