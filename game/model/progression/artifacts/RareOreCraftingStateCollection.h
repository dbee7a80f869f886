// The ores of artifact crafting: for each, the amount the player chose (saved,
// kept between crafts) and what its units above the minimum add: to the
// artifact quality, or, for the repairability ore (Id 3), to the chance that
// the artifact is repairable. A craft spends every chosen amount or nothing.
#pragma once

#include <memory>
#include <vector>

#include "config/artifacts/ArtifactConfigs.h"
#include "framework/common/Event.h"
#include "framework/values/DoubleValue.h"
#include "framework/values/IntVariableVolume.h"
#include "framework/values/groups/DoubleValueGroup.h"
#include "game/model/saving/ArtifactStateCollectionData.h"
#include "game/model/state/ItemCollection.h"

namespace Game::Core::World::RareOres {
class RareOreState;
class RareOreStateCollection;
}  // namespace Game::Core::World::RareOres

namespace Game::Core::World::Artifacts {

class RareOreCraftingState {
public:
    // The saved amount is clamped into [MinimumOreAmount, MaximumOreAmount].
    RareOreCraftingState(int savedAmount, std::shared_ptr<const Data::RareOreCraftingConfig> config,
                         RareOres::RareOreState& rareOre);
    RareOreCraftingState(const RareOreCraftingState&) = delete;
    RareOreCraftingState& operator=(const RareOreCraftingState&) = delete;

    // The stock covers the chosen amount; raised on a change.
    Pelm::Event<bool>& CraftingAvailableChanged() { return craftingAvailableChanged_; }
    bool IsCraftingAvailable() const { return isCraftingAvailable_; }
    int Id() const { return config_->Id; }
    const Data::RareOreCraftingConfig& Config() const { return *config_; }
    RareOres::RareOreState& RareOreState() { return rareOre_; }
    // The chosen amount. Every step recomputes and asks for a save, also one the clamp absorbs.
    IntVariableVolume& TargetVolume() { return targetVolume_; }
    const IntVariableVolume& TargetVolume() const { return targetVolume_; }
    // BonusPerOneOre x (amount - MinimumOreAmount).
    DoubleValue& ArtifactQuality() { return artifactQuality_; }

    bool HasEnough() const;
    void Spend();

private:
    void Recompute();
    void SetIsCraftingAvailable(bool isAvailable);

    Pelm::EventSource<bool> craftingAvailableChanged_;
    bool isCraftingAvailable_ = false;
    std::shared_ptr<const Data::RareOreCraftingConfig> config_;
    RareOres::RareOreState& rareOre_;
    IntVariableVolume targetVolume_;
    DoubleValue artifactQuality_{0};
    Pelm::ScopedConnection stockConnection_;
    Pelm::ScopedConnection volumeConnection_;
};

class RareOreCraftingStateCollection : public ItemCollection<RareOreCraftingState> {
public:
    // One crafting ore per config, in load order; a saved amount is matched by Id.
    RareOreCraftingStateCollection(const Game::Data::RareOreCraftingStateCollectionData& data,
                                   const std::vector<std::shared_ptr<const Data::RareOreCraftingConfig>>& configs,
                                   RareOres::RareOreStateCollection& rareOres);

    // Every crafting ore is available; raised on a change.
    Pelm::Event<bool>& CraftingAvailableChanged() { return craftingAvailableChanged_; }
    bool IsCraftingAvailable() const { return isCraftingAvailable_; }
    // The contributions of every ore but Id 3, plus the global ArtifactQuality group the dispatch adds.
    Pelm::Common::Values::Groups::DoubleValueGroup& ArtifactQuality() { return artifactQuality_; }
    // The contribution of ore Id 3.
    Pelm::Common::Values::Groups::DoubleValueGroup& ChanceRepairability() { return chanceRepairability_; }

    // All chosen amounts spent when every ore has them; otherwise false and nothing spent.
    bool TrySpendToCraft();

    Game::Data::RareOreCraftingStateCollectionData GetStateData() const;

private:
    void UpdateAvailability();

    Pelm::EventSource<bool> craftingAvailableChanged_;
    bool isCraftingAvailable_ = false;
    Pelm::Common::Values::Groups::DoubleValueGroup artifactQuality_;
    Pelm::Common::Values::Groups::DoubleValueGroup chanceRepairability_;
    std::vector<Pelm::ScopedConnection> connections_;
};

}  // namespace Game::Core::World::Artifacts
