// One bonus line a source (a royal-court master) can carry.
#pragma once

#include <string>

#include "config/bonuses/BonusType.h"
#include "engine/data/Record.h"

namespace Game::Core::Bonuses::Data {

struct BonusConfig {
    int Id = 0;
    std::string Description;  // text key
    BonusType Type = BonusType::Null;
};
ISLE_RECORD(BonusConfig, Id, Description, Type);

}  // namespace Game::Core::Bonuses::Data
