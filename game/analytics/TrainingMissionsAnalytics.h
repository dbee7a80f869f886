// Every collected training mission: "training_mission_collected_{id}". A chain
// already run out when the tracker is built is not watched.
#pragma once

#include <string>

#include "framework/common/Event.h"

namespace Game::Core::World::Missions {
class MissionChainState;
}

namespace Game::Analytics {

class TrainingMissionsAnalytics {
public:
    static inline const std::string _event = "training_mission_collected_";

    explicit TrainingMissionsAnalytics(Game::Core::World::Missions::MissionChainState& missionChainState);
    TrainingMissionsAnalytics(const TrainingMissionsAnalytics&) = delete;
    TrainingMissionsAnalytics& operator=(const TrainingMissionsAnalytics&) = delete;

    bool IsWatching() const { return collected_.Connected(); }

private:
    Game::Core::World::Missions::MissionChainState& _missionChainState;
    Pelm::ScopedConnection collected_;
};

}  // namespace Game::Analytics
