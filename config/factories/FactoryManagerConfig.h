// A factory manager: multiplies the production volume, grows with experience.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Record.h"

namespace Game::Core::Factories::Data {

struct FactoryManagerConfig {
    static constexpr std::string_view Path = "Data/Configs/Factory/Managers/";

    int Id = 0;
    std::string Name;  // text key
    std::string Icon;  // sprite name
    int MaximumLevel = 0;
    int BaseExperience = 0;
    int IncreaseExperience = 0;
    double BaseBonus = 0;      // production multiplier at level 1 (1.1 is +10 %)
    double IncreaseBonus = 0;  // added per level
};
ISLE_RECORD(FactoryManagerConfig, Id, Name, Icon, MaximumLevel, BaseExperience, IncreaseExperience, BaseBonus,
            IncreaseBonus);

}  // namespace Game::Core::Factories::Data
