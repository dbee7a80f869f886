// The save slice of the achievements, written empty until they join the model.
#pragma once

#include "game/model/saving/PendingRecord.h"

namespace Game::Data {

struct AchievementStateCollectionData {};
ISLE_PENDING_RECORD(AchievementStateCollectionData);

}  // namespace Game::Data
