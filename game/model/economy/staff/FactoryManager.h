// A factory manager: a level grown by experience from finished batches, and
// the production multiplier of that level.
#pragma once

#include "config/factories/FactoryManagerConfig.h"
#include "framework/boosters/IncrementalBooster.h"
#include "framework/values/Experience.h"
#include "framework/values/Level.h"
#include "framework/values/increments/DoubleFibonacciIncrement.h"
#include "framework/values/increments/DoubleLinearIncrement.h"
#include "game/model/saving/FactoryStaffData.h"

namespace Game {

class FactoryManager {
public:
    // A saved level of 0 loads as 1.
    FactoryManager(const Data::FactoryManagerData& data,
                   const Core::Factories::Data::FactoryManagerConfig& config);
    FactoryManager(const FactoryManager&) = delete;
    FactoryManager& operator=(const FactoryManager&) = delete;

    int Id() const { return config_.Id; }
    ::Game::Level& Level() { return level_; }
    ::Game::Experience& Experience() { return experience_; }
    // BaseBonus + IncreaseBonus x (level - 1).
    IncrementalBooster& Bonus() { return bonus_; }
    const Core::Factories::Data::FactoryManagerConfig& Config() const { return config_; }

    Data::FactoryManagerData GetData() const;

private:
    const Core::Factories::Data::FactoryManagerConfig& config_;
    ::Game::Level level_;
    DoubleFibonacciIncrement experienceTarget_;
    ::Game::Experience experience_;
    Pelm::Common::Increments::DoubleLinearIncrement bonusIncrement_;
    IncrementalBooster bonus_;
};

}  // namespace Game
