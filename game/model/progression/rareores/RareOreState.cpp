/*
 * Scales an ore's configured chance by its own booster group, which the drop-chance group shared
 * by all ores joins for the ore's lifetime.
 */
#include "game/model/progression/rareores/RareOreState.h"

#include "engine/core/Random.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"

namespace Game::Core::World::RareOres {

RareOreState::RareOreState(std::shared_ptr<const Data::RareOreConfig> config, int count)
    : config_(std::move(config)),
      baseChance_(config_->DroppingChance),
      chanceGroup_(std::make_unique<Booster>(1.0, true)),
      droppingChance_(baseChance_, chanceGroup_),
      storage_(count, config_->StorageCapacity) {
    // The seed of 1 stands for the plain chance: a configured 0.2 with a shared sum of 0.5 gives
    // 0.2 x 1.5 = 0.3.
    chanceGroup_.Add(RareOreStateCollection::DroppingChance());
}

RareOreState::~RareOreState() { chanceGroup_.Remove(RareOreStateCollection::DroppingChance()); }

void RareOreState::TryToGetOre() {
    if (droppingChance_.Value() >= Engine::Random::Value()) storage_.Add(1, false);
}

}  // namespace Game::Core::World::RareOres
