// The rarity table of crafting, and the crafting request, which completes at
// once: it hands its three values to Created and clears them.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "config/artifacts/ArtifactConfigs.h"
#include "framework/common/Event.h"
#include "framework/common/dropped/DroppedItems.h"
#include "framework/time/TimeTimer.h"
#include "game/model/saving/ArtifactStateCollectionData.h"

namespace Game::Core::World::Artifacts {

// The rows of weight above 0, in asset order, each with its weight.
class ArtifactRarities : public Pelm::Common::Dropped::DroppedItems<Data::ChanceOfRarityData> {
public:
    explicit ArtifactRarities(std::shared_ptr<const Data::ChanceOfRarityConfig> config);

    const Data::ChanceOfRarityConfig& Config() const { return *config_; }
    // Quality cuts the low end of the table; a quality below 0 counts as 0.
    Data::ChanceOfRarityData GetRandom(double quality) const;
    std::vector<std::pair<Data::ChanceOfRarityData, double>> GetDropChances(double quality) const;

private:
    std::shared_ptr<const Data::ChanceOfRarityConfig> config_;
};

class ArtifactCrafting {
public:
    explicit ArtifactCrafting(const Game::Data::ArtifactCraftingStateData& data);
    ArtifactCrafting(const ArtifactCrafting&) = delete;
    ArtifactCrafting& operator=(const ArtifactCrafting&) = delete;

    // Kind, quality, repairability chance of the craft.
    Pelm::Event<Artifacts::ArtifactType, double, double>& Created() { return created_; }
    // Never started: crafting takes no time; it is there for the craft panel's display.
    Pelm::Time::Timer::TimeTimer& CraftingTimer() { return craftingTimer_; }
    Artifacts::ArtifactType ArtifactType() const { return artifactType_; }
    double BonusQuality() const { return bonusQuality_; }
    double ChanceRepairability() const { return chanceRepairability_; }

    // Stores the values, completes at once (Created with them, the stored ones
    // back to 0) and asks for a save.
    void StartCraft(Artifacts::ArtifactType type, double quality, double chanceRepairability);

    Game::Data::ArtifactCraftingStateData GetStateData() const;

private:
    Pelm::EventSource<Artifacts::ArtifactType, double, double> created_;
    Pelm::Time::Timer::TimeTimer craftingTimer_;
    Artifacts::ArtifactType artifactType_;
    double bonusQuality_;
    double chanceRepairability_;
};

}  // namespace Game::Core::World::Artifacts
