// One rare ore: its drop chance per roll and its stock. Rewards may fill the
// stock beyond its capacity; rolls never do.
#pragma once

#include <memory>

#include "config/rareores/RareOreMiningConfigs.h"
#include "framework/boosters/Booster.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/VariableBoosterValue.h"
#include "framework/values/DoubleValue.h"
#include "framework/values/storage/IntStorage.h"
#include "game/model/saving/RareOreMiningStateData.h"

namespace Game::Core::World::RareOres {

class RareOreState {
public:
    using ChanceValue = Pelm::Boosters::VariableBoosterValue<DoubleValue, FoldingBoosterGroup>;

    // The chance is the config's times (1 + the shared drop-chance group).
    RareOreState(std::shared_ptr<const Data::RareOreConfig> config, int count);
    ~RareOreState();
    RareOreState(const RareOreState&) = delete;
    RareOreState& operator=(const RareOreState&) = delete;

    int Id() const { return config_->Id; }
    const Data::RareOreConfig& Config() const { return *config_; }
    ChanceValue& DroppingChance() { return droppingChance_; }
    Pelm::Common::Storage::IntStorage& Storage() { return storage_; }
    const Pelm::Common::Storage::IntStorage& Storage() const { return storage_; }

    // One roll: r uniform in [0, 1]; a chance of at least r adds a unit, lost when the stock is full.
    void TryToGetOre();

    Game::Data::RareOreStateData GetStateData() const { return {Id(), storage_.Value()}; }

private:
    std::shared_ptr<const Data::RareOreConfig> config_;
    DoubleValue baseChance_;
    FoldingBoosterGroup chanceGroup_;
    ChanceValue droppingChance_;
    Pelm::Common::Storage::IntStorage storage_;
};

}  // namespace Game::Core::World::RareOres
