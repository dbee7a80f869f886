// An expedition manager: invests up to InvestmentVolume units from the free
// stock every ExecutionTime seconds and sends the expedition once it is full.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/Record.h"

namespace Game::Core::Expeditions::Data {

struct ExpeditionManagerConfig {
    static constexpr std::string_view Path = "Data/Configs/Expeditions/Managers/";

    int Id = 0;
    std::string Name;  // text key
    std::string Icon;  // sprite name
    int InvestmentVolume = 0;  // the most per work tick, also the default
    int ExecutionTime = 0;     // seconds of the work timer
    bool IsPriorityChange = false;  // can be switched to invest on every arrival
};
ISLE_RECORD(ExpeditionManagerConfig, Id, Name, Icon, InvestmentVolume, ExecutionTime, IsPriorityChange);

}  // namespace Game::Core::Expeditions::Data
