// The bonus lines of the game, loaded from Path + "/BonusesConfig".
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/bonuses/BonusConfig.h"
#include "config/bonuses/BonusType.h"
#include "engine/data/Record.h"

namespace Game::Core::Bonuses::Data {

struct BonusesConfig {
    static constexpr std::string_view Path = "Data/BonusesConfig";

    std::vector<BonusConfig> Bonuses;

    // The first line of the type, else the first line; an empty list throws
    // std::out_of_range("Sequence contains no elements").
    const BonusConfig& Get(BonusType type) const;

    // The asset at Path + "/BonusesConfig", checked.
    static std::shared_ptr<const BonusesConfig> Load();
    // Each line's Id once.
    static void Check(std::string_view path, const BonusesConfig& config);
};
ISLE_RECORD(BonusesConfig, Bonuses);

}  // namespace Game::Core::Bonuses::Data
