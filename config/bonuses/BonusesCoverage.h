// The bonus lines must name every kind of bonus: a lookup of a missing kind
// would silently fall back to the first line and show the wrong text.
#pragma once

#include <memory>
#include <string_view>

#include "config/bonuses/BonusesConfig.h"

namespace Game::Core::Bonuses::Data {

// Throws Engine::AssetError naming path for an empty asset or a kind (other than Null) without a line.
void CheckBonusesCoverEveryType(std::string_view path, const BonusesConfig& config);

// BonusesConfig::Load with the coverage check.
std::shared_ptr<const BonusesConfig> LoadCoveringBonuses();

}  // namespace Game::Core::Bonuses::Data
