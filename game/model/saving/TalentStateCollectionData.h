// The talents' save slice: every talent's level.
#pragma once

#include <vector>

#include "engine/data/Record.h"

namespace Game::Data {

struct TalentStateData {
    int Id = 0;
    int Level = 0;
};
ISLE_RECORD(TalentStateData, Id, Level);

struct TalentStateCollectionData {
    std::vector<TalentStateData> Content;
};
ISLE_RECORD(TalentStateCollectionData, Content);

}  // namespace Game::Data
