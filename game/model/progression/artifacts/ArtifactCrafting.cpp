/*
 * Provides the weighted rarity draw for crafting and turns a craft request into a Created event.
 * StartCraft passes the request to the handlers of Created, which receive type, quality and
 * repairability chance, and then saves. The request fields exist so that the state can be saved
 * and restored.
 */
#include "game/model/progression/artifacts/ArtifactCrafting.h"

#include <algorithm>

#include "game/model/saving/SavingGame.h"

namespace Game::Core::World::Artifacts {

ArtifactRarities::ArtifactRarities(std::shared_ptr<const Data::ChanceOfRarityConfig> config)
    : config_(std::move(config)) {
    // Rows of weight 0 are left out of the table altogether, so they don't appear among the drop
    // chances either.
    for (const auto& row : config_->Rarities)
        if (row.Weight != 0) Add(std::make_shared<Pelm::Common::Dropped::DroppedItem<Data::ChanceOfRarityData>>(row, row.Weight));
}

Data::ChanceOfRarityData ArtifactRarities::GetRandom(double quality) const {
    return DroppedItems::GetRandom(std::max(quality, 0.0));
}

std::vector<std::pair<Data::ChanceOfRarityData, double>> ArtifactRarities::GetDropChances(double quality) const {
    return DroppedItems::GetDropChances(std::max(quality, 0.0));
}

ArtifactCrafting::ArtifactCrafting(const Game::Data::ArtifactCraftingStateData& data)
    : artifactType_(static_cast<Artifacts::ArtifactType>(data.ArtifactType)),
      bonusQuality_(data.BonusQuality),
      chanceRepairability_(data.ChanceRepairability) {}

void ArtifactCrafting::StartCraft(Artifacts::ArtifactType type, double quality, double chanceRepairability) {
    artifactType_ = type;
    bonusQuality_ = quality;
    chanceRepairability_ = chanceRepairability;
    // Crafting is instant: the request completes within the call.
    const auto craftedType = artifactType_;
    const double craftedQuality = bonusQuality_;
    const double craftedChance = chanceRepairability_;
    // Cleared before the event, so a handler that reads or saves this object finds no pending
    // request. With quality 5 and chance 0.3, Created carries 5 and 0.3 while the fields already
    // hold 0.
    artifactType_ = Artifacts::ArtifactType::Null;
    bonusQuality_ = 0;
    chanceRepairability_ = 0;
    created_.Raise(craftedType, craftedQuality, craftedChance);
    // Saving comes after Created, so the save can include what its handlers changed.
    if (Saving::SavingGame* saver = Saving::SavingGame::Instance()) saver->Save(false);
}

Game::Data::ArtifactCraftingStateData ArtifactCrafting::GetStateData() const {
    return {static_cast<int>(artifactType_), bonusQuality_, chanceRepairability_};
}

}  // namespace Game::Core::World::Artifacts
