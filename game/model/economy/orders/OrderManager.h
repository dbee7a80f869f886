// An order manager: a level grown by the units it delivers, and the volume
// it delivers per round at that level.
#pragma once

#include <cstdint>

#include "config/orders/OrderManagerConfig.h"
#include "framework/values/Experience.h"
#include "framework/values/Level.h"
#include "framework/values/increments/DoubleFibonacciIncrement.h"
#include "framework/values/increments/LongLinearIncrement.h"
#include "game/model/saving/OrderFactoryCollectionData.h"

namespace Game {

class OrderManager {
public:
    // A saved level of 0 loads as 1; one above MaximumLevel is capped.
    OrderManager(const Data::OrderManagerData& data, const Core::Orders::Data::OrderManagerConfig& config);
    OrderManager(const OrderManager&) = delete;
    OrderManager& operator=(const OrderManager&) = delete;

    int Id() const { return config_.Id; }
    ::Game::Level& Level() { return level_; }
    ::Game::Experience& Experience() { return experience_; }
    // BaseVolume + (level - 1) x IncreaseVolume.
    IIncrement<std::int64_t>& Volume() { return volume_; }
    const Core::Orders::Data::OrderManagerConfig& Config() const { return config_; }

    Data::OrderManagerData GetData() const;

private:
    const Core::Orders::Data::OrderManagerConfig& config_;
    ::Game::Level level_;
    DoubleFibonacciIncrement experienceTarget_;
    ::Game::Experience experience_;
    LongLinearIncrement volume_;
};

}  // namespace Game
