// The island's save slice. Only the prestige levels are here so far: the
// choice between save copies reads them. The island's other members add their
// slices when the island joins the model.
#pragma once

#include <cstdint>

#include "engine/data/Record.h"

namespace Game::Data {

struct PrestigeData {
    int Level = 0;
    int AccumulatedLevel = 0;
    std::int64_t Progress = 0;
};
ISLE_RECORD(PrestigeData, Level, AccumulatedLevel, Progress);

struct IslandData {
    PrestigeData Prestige;
};
ISLE_RECORD(IslandData, Prestige);

}  // namespace Game::Data
