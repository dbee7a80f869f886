// The island's talents: for now their saved levels, kept as they are until
// the talent feature arrives.
#pragma once

#include <vector>

#include "game/model/saving/TalentStateCollectionData.h"

namespace Game::Core::World::Talents {

class RelatedTalentStateCollection {
public:
    explicit RelatedTalentStateCollection(const std::vector<Game::Data::TalentStateData>& content) : content_(content) {}
    RelatedTalentStateCollection(const RelatedTalentStateCollection&) = delete;
    RelatedTalentStateCollection& operator=(const RelatedTalentStateCollection&) = delete;

    std::vector<Game::Data::TalentStateData> GetStateData() const { return content_; }

private:
    std::vector<Game::Data::TalentStateData> content_;
};

}  // namespace Game::Core::World::Talents
