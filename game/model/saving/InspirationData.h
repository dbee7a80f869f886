// The save slice of the flag inspirations, written empty until they join the model.
#pragma once

#include "game/model/saving/PendingRecord.h"

namespace Game::Data {

struct InspirationData {};
ISLE_PENDING_RECORD(InspirationData);

}  // namespace Game::Data
