// The island's artifacts. For now: the values the bonus dispatch feeds (the
// chance of a second bonus, the durability factor, the crafting quality) and
// the saved artifacts, kept as they are until the artifact feature arrives.
#pragma once

#include <memory>

#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/boosters/VariableBoosterValue.h"
#include "framework/values/DoubleValue.h"
#include "game/model/saving/ArtifactStateCollectionData.h"
#include "game/model/progression/artifacts/RareOreCraftingStateCollection.h"

namespace Game::Core::World::RareOres {
class RareOreStateCollection;
}

namespace Game::Core::World::Artifacts {

class ArtifactStateCollection {
public:
    using FoldedValue = Pelm::Boosters::VariableBoosterValue<DoubleValue, FoldingBoosterGroup>;
    using MultipliedValue = Pelm::Boosters::VariableBoosterValue<DoubleValue, MultiplyBoosterGroup>;

    ArtifactStateCollection(const Game::Data::ArtifactStateCollectionData& stateData,
                            RareOres::RareOreStateCollection& rareOres);
    ArtifactStateCollection(const ArtifactStateCollection&) = delete;
    ArtifactStateCollection& operator=(const ArtifactStateCollection&) = delete;

    // 0.2 x a summing group seeded with an active booster of 1.
    FoldedValue& TwoBonusChance() { return twoBonusChance_; }
    // 1 x a multiplying group; lives for the run.
    static MultipliedValue& DurabilityBonus();
    // Tests only: a fresh durability value.
    static void ResetForTests();

    Artifacts::RareOreCraftingStateCollection& RareOreCraftingStateCollection() { return crafting_; }

    // The set purchases are the store's: written empty here.
    Game::Data::ArtifactStateCollectionData GetStateData() const;

private:
    DoubleValue twoBonusChanceBase_;
    FoldingBoosterGroup twoBonusChanceGroup_;
    FoldedValue twoBonusChance_;
    Artifacts::RareOreCraftingStateCollection crafting_;
    Game::Data::ArtifactCraftingStateData artifactCrafting_;
    std::vector<Game::Data::ArtifactStateGroupData> content_;
};

}  // namespace Game::Core::World::Artifacts
