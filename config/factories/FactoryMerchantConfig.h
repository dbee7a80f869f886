// A factory merchant: sells the factory's product every ExecutionTime seconds.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Record.h"

namespace Game::Core::Factories::Data {

struct FactoryMerchantConfig {
    static constexpr std::string_view Path = "Data/Configs/Factory/Merchants/";

    int Id = 0;
    std::string Name;  // text key
    std::string Icon;  // sprite name
    int MaximumLevel = 0;
    int SalesPerLevel = 0;
    int BaseExperience = 0;
    int IncreaseExperience = 0;
    double MultiplierPrice = 0;          // price multiplier at level 1
    double IncreaseMultiplierPrice = 0;  // added per level
    int ExecutionTime = 0;               // seconds between sales
};
ISLE_RECORD(FactoryMerchantConfig, Id, Name, Icon, MaximumLevel, SalesPerLevel, BaseExperience,
            IncreaseExperience, MultiplierPrice, IncreaseMultiplierPrice, ExecutionTime);

}  // namespace Game::Core::Factories::Data
