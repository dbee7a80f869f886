// The save slice of the promo codes, written empty until they join the model.
#pragma once

#include "game/model/saving/PendingRecord.h"

namespace Game::Data {

struct BonusCodeCollectionData {};
ISLE_PENDING_RECORD(BonusCodeCollectionData);

}  // namespace Game::Data
