// Which artifact sets of the store were bought (saved by the store).
#pragma once

#include <vector>

#include "engine/data/Record.h"

namespace Game::Data {

struct ArtifactSetStateData {
    int Id = 0;
    bool IsPurchased = false;
};
ISLE_RECORD(ArtifactSetStateData, Id, IsPurchased);

struct ArtifactSetStateCollectionData {
    std::vector<ArtifactSetStateData> Content;
};
ISLE_RECORD(ArtifactSetStateCollectionData, Content);

}  // namespace Game::Data
