// What the reward granter pays into, gathered from the model when a reward is
// granted. A part the model does not hold yet is absent, and its rewards are
// skipped with a warning.
#pragma once

#include <functional>

#include "framework/values/IValue.h"
#include "framework/values/currencies/DoubleCurrency.h"
#include "framework/values/currencies/ICurrency.h"

namespace Game {
class GameInfo;
class Warehouse;
}  // namespace Game

namespace Game::Core::World::RoyalCourt {
class RoyalCourtState;
}
namespace Game::Core::World::RareOres {
class RareOreStateCollection;
}

namespace Game::Purchasing {

struct RewardTargets {
    DoubleCurrency* Gold = nullptr;
    ICurrency<int>* Gems = nullptr;
    ICurrency<int>* Masters = nullptr;
    // Research points into the research queue.
    std::function<void(double)> AddResearchProgress;
    // Whole prestige levels into the island's accumulated prestige.
    std::function<void(int)> AddAccumulatedPrestige;
    // The stock of the flag inspiration with that Id, or nullptr.
    std::function<ICurrency<int>*(int)> InspirationStock;
    Core::World::RoyalCourt::RoyalCourtState* RoyalCourt = nullptr;
    Core::World::RareOres::RareOreStateCollection* RareOres = nullptr;
    // For the profit calculators.
    Game::Warehouse* Warehouse = nullptr;
    const Pelm::Common::Values::IValue<double>* ResearchSpeed = nullptr;

    // Whatever the model holds now.
    static RewardTargets From(GameInfo& gameInfo);
};

}  // namespace Game::Purchasing
