// The rare-ore side of artifact crafting: for now the artifact quality, a sum
// of its members that the bonus dispatch feeds. The crafting choices come
// with the crafting feature; until then they are kept as saved.
#pragma once

#include "framework/values/groups/DoubleValueGroup.h"
#include "game/model/saving/ArtifactStateCollectionData.h"

namespace Game::Core::World::Artifacts {

class RareOreCraftingStateCollection {
public:
    explicit RareOreCraftingStateCollection(const Game::Data::RareOreCraftingStateCollectionData& data);
    RareOreCraftingStateCollection(const RareOreCraftingStateCollection&) = delete;
    RareOreCraftingStateCollection& operator=(const RareOreCraftingStateCollection&) = delete;

    Pelm::Common::Values::Groups::DoubleValueGroup& ArtifactQuality() { return artifactQuality_; }

    Game::Data::RareOreCraftingStateCollectionData GetStateData() const { return data_; }

private:
    Pelm::Common::Values::Groups::DoubleValueGroup artifactQuality_;
    Game::Data::RareOreCraftingStateCollectionData data_;
};

}  // namespace Game::Core::World::Artifacts
