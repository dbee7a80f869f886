// Every finished batch gives the active manager experience: units x ExperienceBonus.
#pragma once

#include "framework/boosters/IBoosterGroup.h"
#include "framework/common/Event.h"

namespace Game {

class ActiveFactoryManager;
class Production;

class FactoryManagerExperienceAccrue {
public:
    // Shared by every factory of the model: 1 + the global master-experience bonus.
    static IBoosterGroup& ExperienceBonus();

    FactoryManagerExperienceAccrue(ActiveFactoryManager& activeManager, Production& production);
    FactoryManagerExperienceAccrue(const FactoryManagerExperienceAccrue&) = delete;
    FactoryManagerExperienceAccrue& operator=(const FactoryManagerExperienceAccrue&) = delete;

private:
    ActiveFactoryManager& _activeManager;
    Production& _production;
    Pelm::ScopedConnection producedConnection_;
};

}  // namespace Game
