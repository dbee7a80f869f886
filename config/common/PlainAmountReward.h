// The reward kinds that a plain amount grants: the only ones a mission or an
// achievement pays on collection.
#pragma once

#include <string_view>

#include "config/purchasing/RewardType.h"

namespace Game::Config {

bool IsPlainAmountReward(RewardType type);

// Throws the broken-asset error unless the reward is of those kinds; `payer`
// ("a mission", "an achievement") starts the problem's text.
void CheckPlainAmountReward(std::string_view path, std::string_view field, std::string_view payer,
                            RewardType type);

}  // namespace Game::Config
