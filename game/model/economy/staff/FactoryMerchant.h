// A factory merchant: a level grown by experience from units sold, the price
// multiplier of that level, and the sales volume.
#pragma once

#include "config/factories/FactoryMerchantConfig.h"
#include "framework/values/Experience.h"
#include "framework/values/Level.h"
#include "framework/values/increments/DoubleFibonacciIncrement.h"
#include "framework/values/increments/DoubleLinearIncrement.h"
#include "game/model/economy/staff/Sales.h"
#include "game/model/saving/FactoryStaffData.h"

namespace Game {

class FactoryMerchant {
public:
    // A saved level of 0 loads as 1.
    FactoryMerchant(const Data::FactoryMerchantData& data,
                    const Core::Factories::Data::FactoryMerchantConfig& config);
    FactoryMerchant(const FactoryMerchant&) = delete;
    FactoryMerchant& operator=(const FactoryMerchant&) = delete;

    int Id() const { return config_.Id; }
    ::Game::Level& Level() { return level_; }
    ::Game::Experience& Experience() { return experience_; }
    // MultiplierPrice + IncreaseMultiplierPrice x (level - 1).
    IIncrement<double>& MultiplierPrice() { return multiplierPrice_; }
    ::Game::Sales& Sales() { return sales_; }
    const Core::Factories::Data::FactoryMerchantConfig& Config() const { return config_; }

    Data::FactoryMerchantData GetData() const;

private:
    const Core::Factories::Data::FactoryMerchantConfig& config_;
    ::Game::Level level_;
    DoubleFibonacciIncrement experienceTarget_;
    ::Game::Experience experience_;
    Pelm::Common::Increments::DoubleLinearIncrement multiplierPrice_;
    ::Game::Sales sales_;
};

}  // namespace Game
