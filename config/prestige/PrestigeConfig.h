// Prestige: the sell-price multiplier each level adds, and the production
// progress each accumulated level asks for.
#pragma once

#include <memory>
#include <string_view>

#include "engine/data/Record.h"

namespace Game::Core::Prestige::Data {

struct PrestigeConfig {
    static constexpr std::string_view Path = "Data/Configs/Prestige/PrestigeConfig";

    double IncreaseMultiplier = 0;  // added to the sell-price multiplier per level
    int ProgressValue = 0;          // progress needed for accumulated level 2
    int IncreaseProgressValue = 0;  // added to that need per further level

    // The asset at Path; a missing one is an error.
    static std::shared_ptr<const PrestigeConfig> Load();
};
ISLE_RECORD(PrestigeConfig, IncreaseMultiplier, ProgressValue, IncreaseProgressValue);

}  // namespace Game::Core::Prestige::Data
