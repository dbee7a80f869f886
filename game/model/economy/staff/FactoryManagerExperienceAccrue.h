// Every finished batch gives the active manager experience: units x ExperienceBonus.
#pragma once

#include <memory>

#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/IBoosterGroup.h"
#include "framework/common/Event.h"

namespace Game {

class ActiveFactoryManager;
class Production;

class FactoryManagerExperienceAccrue {
public:
    // Shared by every factory: 1 + the global master-experience bonus.
    static IBoosterGroup& ExperienceBonus();
    // Tests only: a fresh group.
    static void ResetForTests();

    FactoryManagerExperienceAccrue(ActiveFactoryManager& activeManager, Production& production);
    FactoryManagerExperienceAccrue(const FactoryManagerExperienceAccrue&) = delete;
    FactoryManagerExperienceAccrue& operator=(const FactoryManagerExperienceAccrue&) = delete;

private:
    ActiveFactoryManager& _activeManager;
    Production& _production;
    Pelm::ScopedConnection producedConnection_;
};

}  // namespace Game
