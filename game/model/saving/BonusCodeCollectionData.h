// The promo codes' save slice, in the collection's order.
#pragma once

#include <vector>

#include "engine/data/Record.h"
#include "game/model/saving/BonusCodeData.h"

namespace Game::Data {

struct BonusCodeCollectionData {
    std::vector<BonusCodeData> Bonuses;
};
ISLE_RECORD(BonusCodeCollectionData, Bonuses);

}  // namespace Game::Data
