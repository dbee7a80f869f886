/*
 * Holds the shared drop-chance group in a static slot and keeps the timed bonus registered with
 * the global bonuses while the collection lives. The two are separate: the slot outlasts any
 * collection, the bonus does not.
 */
#include "game/model/progression/rareores/RareOreStateCollection.h"

#include <memory>

#include "engine/core/Resets.h"
#include "framework/boosters/Booster.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace Game::Core::World::RareOres {

namespace {

// Being local to the function, the slot is ready whenever it is first asked for, even during
// static initialisation.
std::unique_ptr<FoldingBoosterGroup>& DroppingChanceSlot() {
    static std::unique_ptr<FoldingBoosterGroup> group;
    return group;
}

}  // namespace

RareOreStateCollection::RareOreStateCollection(const Game::Data::RareOreStateCollectionData& data)
    : temporaryBonus_(data.TemporaryBonus) {
    for (const auto& ore : data.Content)
        if (!GetItem(ore.Id)) _items.Add(ore.Id, std::make_unique<RareOreState>(ore));
    GlobalBonuses::AddFoldingBooster(BonusType::RareOreDropChance, temporaryBonus_.Bonus());
}

RareOreStateCollection::~RareOreStateCollection() {
    // The booster belongs to temporaryBonus_, which is destroyed right after this body, so the
    // global group must drop it here.
    GlobalBonuses::RemoveFoldingBooster(BonusType::RareOreDropChance, temporaryBonus_.Bonus());
}

FoldingBoosterGroup& RareOreStateCollection::DroppingChance() {
    auto& group = DroppingChanceSlot();
    // Built on first use and again after a reset. The seed of 0 leaves the ores' chances unchanged
    // until a bonus joins.
    if (!group) group = std::make_unique<FoldingBoosterGroup>(std::make_unique<Booster>(0.0, true));
    return *group;
}

void RareOreStateCollection::ResetForTests() { DroppingChanceSlot().reset(); }

Game::Data::RareOreStateCollectionData RareOreStateCollection::GetStateData() const {
    Game::Data::RareOreStateCollectionData data;
    data.TemporaryBonus = temporaryBonus_.GetData();
    for (const RareOreState& ore : *this) data.Content.push_back(ore.GetStateData());
    return data;
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Model, &RareOreStateCollection::ResetForTests);
}  // namespace

}  // namespace Game::Core::World::RareOres
