// The island's missions: for now the saved training chain and daily set, kept
// as they are until the mission feature arrives.
#pragma once

#include "game/model/saving/MissionCollectionStateData.h"

namespace Game::Core::World::Missions {

class MissionStateCollection {
public:
    explicit MissionStateCollection(const Game::Data::MissionCollectionStateData& stateData) : data_(stateData) {}
    MissionStateCollection(const MissionStateCollection&) = delete;
    MissionStateCollection& operator=(const MissionStateCollection&) = delete;

    // Starts the daily missions, then the training chain (none yet).
    void Init() {}

    Game::Data::MissionCollectionStateData GetStateData() const { return data_; }

private:
    Game::Data::MissionCollectionStateData data_;
};

}  // namespace Game::Core::World::Missions
