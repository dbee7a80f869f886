// The island's artifacts: one group per slot kind (by group Id), crafting
// from rare ores, the artifacts of bought sets, and the values the bonus
// dispatch feeds (the chance of a second bonus, the drain factor, the quality).
// Everything survives a prestige. Random draws use the engine's generator,
// which tests seed.
#pragma once

#include <memory>
#include <vector>

#include "config/artifacts/ArtifactConfigs.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/boosters/VariableBoosterValue.h"
#include "framework/values/DoubleValue.h"
#include "game/model/saving/ArtifactStateCollectionData.h"
#include "game/model/state/ItemCollection.h"
#include "game/model/progression/artifacts/ArtifactCrafting.h"
#include "game/model/progression/artifacts/ArtifactStateGroup.h"
#include "game/model/progression/artifacts/RareOreCraftingStateCollection.h"

namespace Game::Core::World::RareOres {
class RareOreStateCollection;
}

namespace Game::Core::World::Artifacts {

class ArtifactStateCollection : public ItemCollection<ArtifactStateGroup> {
public:
    using FoldedValue = Pelm::Boosters::VariableBoosterValue<DoubleValue, FoldingBoosterGroup>;
    using MultipliedValue = Pelm::Boosters::VariableBoosterValue<DoubleValue, MultiplyBoosterGroup>;

    // Loads and checks the artifact assets (Engine::AssetError when broken).
    // A saved group without a config is dropped; an artifact Id seen before is
    // logged and dropped; new Ids start above the highest one loaded.
    ArtifactStateCollection(const Game::Data::ArtifactStateCollectionData& stateData,
                            RareOres::RareOreStateCollection& rareOres);
    ~ArtifactStateCollection() override;
    ArtifactStateCollection(const ArtifactStateCollection&) = delete;
    ArtifactStateCollection& operator=(const ArtifactStateCollection&) = delete;

    // After a crafted artifact is in its group.
    Pelm::Event<ArtifactState&>& Crafted() { return crafted_; }
    Artifacts::ArtifactCrafting& ArtifactCrafting() { return *artifactCrafting_; }
    Artifacts::ArtifactRarities& ArtifactRarities() { return *rarities_; }
    Artifacts::RareOreCraftingStateCollection& RareOreCraftingStateCollection() { return *crafting_; }
    // 0.2 x a summing group seeded with an active booster of 1.
    FoldedValue& TwoBonusChance() { return twoBonusChance_; }
    const Data::ArtifactBonusesConfig& BonusesConfig() const { return *bonusesConfig_; }
    // The drain factor: 1 x a multiplying group; lives for the run.
    static MultipliedValue& DurabilityBonus();
    // Tests only: a fresh drain factor.
    static void ResetForTests();

    // The first group of the kind, or nullptr.
    ArtifactStateGroup* GetGroup(Artifacts::ArtifactType type) const;

    // The craft of the crafting panel: refused with no effect when the group is
    // full or an ore is short; otherwise spends the ores and crafts at once.
    // The new artifact, or nullptr when refused.
    ArtifactState* TryCraft(ArtifactStateGroup& group);
    // A uniformly drawn bonus entry; when it has the excluded Id the model's own
    // list is shuffled and the first entry with another Id taken (the same one
    // when there is no other).
    const Data::ArtifactBonusData& GetRandomBonus(int excludedId);
    // A set artifact: full durability, the listed bonuses, its own new place in
    // the group of its kind. nullptr (the place still added) when the kinds differ.
    ArtifactState* CreateSetArtifact(const Data::ExtendedArtifactConfig& config);

    // Also the retired artifacts; called once per tick.
    void FreeRetired();

    // The set purchases are the store's: written empty here.
    Game::Data::ArtifactStateCollectionData GetStateData() const;

private:
    void OnCreated(Artifacts::ArtifactType type, double quality, double chanceRepairability);

    Pelm::EventSource<ArtifactState&> crafted_;
    ArtifactState* lastCrafted_ = nullptr;
    DoubleValue twoBonusChanceBase_;
    FoldingBoosterGroup twoBonusChanceGroup_;
    FoldedValue twoBonusChance_;
    std::shared_ptr<const Data::ArtifactBonusesConfig> bonusesConfig_;
    std::vector<const Data::ArtifactBonusData*> bonusOrder_;  // shuffled by draws
    std::unique_ptr<Artifacts::ArtifactRarities> rarities_;
    std::unique_ptr<Artifacts::ArtifactCrafting> artifactCrafting_;
    std::unique_ptr<Artifacts::RareOreCraftingStateCollection> crafting_;
    Pelm::ScopedConnection createdConnection_;
    Pelm::ScopedConnection tickConnection_;
};

}  // namespace Game::Core::World::Artifacts
