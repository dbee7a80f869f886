// The save slice of the analytics trackers, written empty until they join the model.
#pragma once

#include "game/model/saving/PendingRecord.h"

namespace Game::Data {

struct GameAnalyticsData {};
ISLE_PENDING_RECORD(GameAnalyticsData);

}  // namespace Game::Data
