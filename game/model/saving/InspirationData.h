// The flag inspirations' save slice, one record per inspiration in Id order.
#pragma once

#include <vector>

#include "engine/data/Record.h"
#include "game/model/saving/FlagInspirationData.h"

namespace Game::Data {

struct InspirationData {
    std::vector<FlagInspirationData> Flags;
};
ISLE_RECORD(InspirationData, Flags);

}  // namespace Game::Data
