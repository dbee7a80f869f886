#include "game/model/progression/artifacts/RareOreCraftingStateCollection.h"

#include <memory>

#include "framework/values/groups/AdditionDoubleMatchGroup.h"

namespace Game::Core::World::Artifacts {

RareOreCraftingStateCollection::RareOreCraftingStateCollection(
    const Game::Data::RareOreCraftingStateCollectionData& data)
    : artifactQuality_(std::make_unique<Pelm::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup>()),
      data_(data) {}

}  // namespace Game::Core::World::Artifacts
