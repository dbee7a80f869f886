// The saved form of one promo code: whether and when it was used.
#pragma once

#include <cstdint>

#include "engine/data/Record.h"

namespace Game::Data {

struct BonusCodeData {
    int Id = 0;
    bool IsActivated = false;
    std::int64_t ActivatedDate = 0;  // file time; 0 when not activated
};
ISLE_RECORD(BonusCodeData, Id, IsActivated, ActivatedDate);

}  // namespace Game::Data
