// The bonus groups that outlive a model (staff profit and experience, merchant
// sales, rare ores, artifacts, the global bonuses) and the dispatcher's
// once-per-run guard, emptied between tests that build the whole model.
#pragma once

#include "game/model/economy/rewards/GlobalBonusesDispatcher.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/FactoryManagerExperienceAccrue.h"
#include "game/model/economy/staff/SalesFactoryMerchant.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"

namespace IsleTest {

inline void ResetSharedBonusGroups() {
    Game::Core::Distributors::GlobalBonusesDispatcher::ResetForTests();
    Game::ActiveFactoryManager::ResetForTests();
    Game::FactoryManagerExperienceAccrue::ResetForTests();
    Game::SalesFactoryMerchant::ResetForTests();
    Game::Core::World::RareOres::RareOreStateCollection::ResetForTests();
    Game::Core::World::Artifacts::ArtifactStateCollection::ResetForTests();
    Game::Core::GlobalBonuses::ResetForTests();
}

}  // namespace IsleTest
