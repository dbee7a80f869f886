// An order manager: delivers up to its volume every ExecutionTime seconds and
// levels up on the units delivered.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Record.h"

namespace Game::Core::Orders::Data {

struct OrderManagerConfig {
    static constexpr std::string_view Path = "Data/Configs/Orders/Managers/";

    int Id = 0;
    std::string Name;  // text key
    std::string Icon;  // sprite name
    int MaximumLevel = 0;
    int BaseExperience = 0;
    int IncreaseExperience = 0;
    int BaseVolume = 0;      // units per delivery at level 1
    int IncreaseVolume = 0;  // added per level
    int ExecutionTime = 0;   // seconds between deliveries
};
ISLE_RECORD(OrderManagerConfig, Id, Name, Icon, MaximumLevel, BaseExperience, IncreaseExperience, BaseVolume,
            IncreaseVolume, ExecutionTime);

}  // namespace Game::Core::Orders::Data
