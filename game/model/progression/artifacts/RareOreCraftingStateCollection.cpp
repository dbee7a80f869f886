/*
 * Turns the chosen ore amounts into crafting bonuses and tells whether a craft can be paid for. A
 * change of an ore's stock or chosen amount updates that ore's availability flag, and a flip of
 * the flag makes the collection recompute its combined one. The bonus values are handed to the
 * collection's two groups once, at construction, and are updated in place afterwards.
 */
#include "game/model/progression/artifacts/RareOreCraftingStateCollection.h"

#include <stdexcept>
#include <string>

#include "framework/values/groups/AdditionDoubleMatchGroup.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"

namespace Game::Core::World::Artifacts {

using Pelm::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup;

RareOreCraftingState::RareOreCraftingState(int savedAmount, std::shared_ptr<const Data::RareOreCraftingConfig> config,
                                           RareOres::RareOreState& rareOre)
    : config_(std::move(config)),
      rareOre_(rareOre),
      targetVolume_(savedAmount, config_->MinimumOreAmount, config_->MaximumOreAmount) {
    // A stock change affects only the availability; the quality depends on the chosen amount
    // alone, so no full Recompute() is needed.
    stockConnection_ = rareOre_.Storage().ValueChanged().Subscribe([this](int) { SetIsCraftingAvailable(HasEnough()); });
    Recompute();
    // Connected once the saved amount is already in place, so loading asks for no save.
    volumeConnection_ = targetVolume_.Changed().Subscribe([this](int, int, int) {
        Recompute();
        if (Saving::SavingGame* saver = Saving::SavingGame::Instance()) saver->Save(false);
    });
}

bool RareOreCraftingState::HasEnough() const { return rareOre_.Storage().Value() >= targetVolume_.Value(); }

// Called only after HasEnough() held for every ore of the craft, so the spend succeeds.
void RareOreCraftingState::Spend() { (void)rareOre_.Storage().TrySpend(targetVolume_.Value()); }

void RareOreCraftingState::Recompute() {
    // With a BonusPerOneOre of 0.5 and a minimum of 10, an amount of 14 gives 0.5 x 4 = 2, and the
    // minimum itself gives 0.
    artifactQuality_.SetValue(config_->BonusPerOneOre * (targetVolume_.Value() - config_->MinimumOreAmount));
    SetIsCraftingAvailable(HasEnough());
}

void RareOreCraftingState::SetIsCraftingAvailable(bool isAvailable) {
    if (isCraftingAvailable_ == isAvailable) return;
    isCraftingAvailable_ = isAvailable;
    craftingAvailableChanged_.Raise(isCraftingAvailable_);
}

RareOreCraftingStateCollection::RareOreCraftingStateCollection(
    const Game::Data::RareOreCraftingStateCollectionData& data,
    const std::vector<std::shared_ptr<const Data::RareOreCraftingConfig>>& configs,
    RareOres::RareOreStateCollection& rareOres)
    : artifactQuality_(std::make_unique<AdditionDoubleMatchGroup>()),
      chanceRepairability_(std::make_unique<AdditionDoubleMatchGroup>()) {
    for (const auto& config : configs) {
        // An ore without a saved entry starts from 0, which the clamp in RareOreCraftingState
        // brings into the configured range. If an Id is saved twice, the first entry counts.
        int amount = 0;
        for (const auto& saved : data.Content)
            if (saved.Id == config->Id) {
                amount = saved.OreAmount;
                break;
            }
        RareOres::RareOreState* ore = rareOres.GetItem(config->RareOreId);
        if (!ore)  // the data checks rule this out
            throw std::logic_error("A crafting ore names the rare ore " + std::to_string(config->RareOreId) +
                                   ", which does not exist");
        auto crafting = std::make_unique<RareOreCraftingState>(amount, config, *ore);
        connections_.push_back(crafting->CraftingAvailableChanged().Subscribe([this](bool) { UpdateAvailability(); }));
        auto& group = config->Id == Data::RareOreCraftingConfig::RepairabilityId ? chanceRepairability_ : artifactQuality_;
        // The value lives inside the crafting object. Moving the unique_ptr into _items below
        // changes only the owner, not the object's address.
        group.Add(crafting->ArtifactQuality(), true);
        _items.Add(config->Id, std::move(crafting));
    }
    // Each ore set its flag in its own constructor, before the collection was listening, so the
    // combined flag has to be worked out once here.
    UpdateAvailability();
}

void RareOreCraftingStateCollection::UpdateAvailability() {
    // Starts as true, so a collection without ores counts as available.
    bool available = true;
    for (const RareOreCraftingState& ore : *this) available = available && ore.IsCraftingAvailable();
    if (available == isCraftingAvailable_) return;
    isCraftingAvailable_ = available;
    craftingAvailableChanged_.Raise(isCraftingAvailable_);
}

// Checks every ore before spending any, so a shortage of the last one leaves the others untouched.
// The check reads the stocks directly rather than the stored availability flags.
bool RareOreCraftingStateCollection::TrySpendToCraft() {
    for (const RareOreCraftingState& ore : *this)
        if (!ore.HasEnough()) return false;
    for (RareOreCraftingState& ore : *this) ore.Spend();
    return true;
}

Game::Data::RareOreCraftingStateCollectionData RareOreCraftingStateCollection::GetStateData() const {
    Game::Data::RareOreCraftingStateCollectionData data;
    // Saved under the crafting ore's own Id, not its RareOreId, since the constructor looks
    // amounts up by that Id.
    for (const RareOreCraftingState& ore : *this) data.Content.push_back({ore.Id(), ore.TargetVolume().Value()});
    return data;
}

}  // namespace Game::Core::World::Artifacts
