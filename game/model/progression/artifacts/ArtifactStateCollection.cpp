/*
 * Fills the collection from saved data, writes it back for the next save, and holds one drain
 * factor for the whole process, apart from any instance. That factor is built on first request,
 * and the reset registered at the end of the file drops it again.
 */
#include "game/model/progression/artifacts/ArtifactStateCollection.h"

#include "engine/core/Resets.h"

namespace Game::Core::World::Artifacts {

namespace {

// base and group stand before value because members are initialised in declaration order and value
// is built from both.
struct Durability {
    DoubleValue base{1.0};
    MultiplyBoosterGroup group;
    ArtifactStateCollection::MultipliedValue value{base, group};
};

std::unique_ptr<Durability>& DurabilitySlot() {
    static std::unique_ptr<Durability> durability;
    return durability;
}

}  // namespace

ArtifactStateCollection::ArtifactStateCollection(const Game::Data::ArtifactStateCollectionData& stateData,
                                                 RareOres::RareOreStateCollection&)
    : twoBonusChanceBase_(0.2),
      twoBonusChance_(twoBonusChanceBase_, twoBonusChanceGroup_),
      crafting_(stateData.RareOreCraftingStateCollection),
      artifactCrafting_(stateData.ArtifactCrafting),
      content_(stateData.Content) {}

ArtifactStateCollection::MultipliedValue& ArtifactStateCollection::DurabilityBonus() {
    auto& durability = DurabilitySlot();
    if (!durability) durability = std::make_unique<Durability>();
    return durability->value;
}

// A reference taken from DurabilityBonus() before this call dangles afterwards; the next
// DurabilityBonus() builds a new factor.
void ArtifactStateCollection::ResetForTests() { DurabilitySlot().reset(); }

Game::Data::ArtifactStateCollectionData ArtifactStateCollection::GetStateData() const {
    Game::Data::ArtifactStateCollectionData data;
    data.ArtifactCrafting = artifactCrafting_;
    data.RareOreCraftingStateCollection = crafting_.GetStateData();
    data.Content = content_;
    return data;
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Model, &ArtifactStateCollection::ResetForTests);
}  // namespace

}  // namespace Game::Core::World::Artifacts
