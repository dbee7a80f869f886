// The day's set of daily missions, keyed by their place in the set. It is
// decided when the model is built: restored on the same local day, otherwise
// the group's first CountPerDay missions with fresh targets.
#pragma once

#include <memory>

#include "config/missions/MissionChainConfig.h"
#include "engine/time/DateTime.h"
#include "game/model/progression/missions/DailyMission.h"
#include "game/model/saving/MissionCollectionStateData.h"
#include "game/model/state/ItemCollection.h"

namespace Game::Core::World::Missions {

class DailyMissions : public ItemCollection<DailyMission> {
public:
    // Today is the local date of the engine's clock.
    DailyMissions(const Game::Data::DailyMissionsStateData& stateData,
                  std::shared_ptr<const Data::DailyMissionGroupConfig> config, const MissionWorld& world);

    const Data::DailyMissionGroupConfig& Config() const { return *config_; }
    // The local midnight of the set's day.
    Engine::DateTime LastUpdateDate() const { return _lastUpdateDate; }

    // A fresh set for that day; the previous one is dropped.
    void CreateNewMissions(Engine::DateTime date);
    // Builds every mission's goal, in order.
    void Init();
    Game::Data::DailyMissionsStateData GetStateData() const;

private:
    bool TryRestore(const Game::Data::DailyMissionsStateData& stateData);

    std::shared_ptr<const Data::DailyMissionGroupConfig> config_;
    const MissionWorld& world_;
    Engine::DateTime _lastUpdateDate;
};

}  // namespace Game::Core::World::Missions
