/*
 * Decides in the constructor whether the day's missions come back from the save or are made anew;
 * Init then builds their goals. A restore needs the same local date and a config for each saved
 * id, otherwise CreateNewMissions fills the set. GetStateData writes the records that TryRestore
 * reads.
 */
#include "game/model/progression/missions/DailyMissions.h"

#include "engine/time/Clock.h"

namespace Game::Core::World::Missions {

namespace {

const Data::MissionConfig* FindConfig(const Data::DailyMissionGroupConfig& group, int id) {
    for (const auto& mission : group.Missions)
        if (mission.Id == id) return &mission;
    return nullptr;
}

}  // namespace

DailyMissions::DailyMissions(const Game::Data::DailyMissionsStateData& stateData,
                             std::shared_ptr<const Data::DailyMissionGroupConfig> config, const MissionWorld& world)
    : config_(std::move(config)), world_(world), _lastUpdateDate(Engine::DateTime::FromFileTime(stateData.LastUpdateDate)) {
    const Engine::DateTime today = Engine::Clock::Today();
    // A saved absolute time compared as a local date: a new time zone may move it to another day.
    if (_lastUpdateDate.Date() == today && TryRestore(stateData)) return;
    CreateNewMissions(today);
}

// On false, the missions added so far are still in _items; CreateNewMissions clears them.
bool DailyMissions::TryRestore(const Game::Data::DailyMissionsStateData& stateData) {
    for (std::size_t i = 0; i < stateData.Content.size(); ++i) {
        const auto& record = stateData.Content[i];
        const Data::MissionConfig* config = FindConfig(*config_, record.ConfigId);
        // A mission gone from the group replaces the whole day's set.
        if (!config) return false;
        // The mission refers to the config entry inside the group, which config_ keeps alive.
        _items.Add(static_cast<int>(i), std::make_unique<DailyMission>(record, *config, false, world_));
    }
    return true;
}

// The new missions hold empty goals until Init runs.
void DailyMissions::CreateNewMissions(Engine::DateTime date) {
    _items = Items{};
    _lastUpdateDate = date;
    // Relies on the group holding at least CountPerDay missions: a count of 3 takes entries 0, 1
    // and 2.
    for (int k = 0; k < config_->CountPerDay; ++k)
        _items.Add(k, std::make_unique<DailyMission>(Game::Data::DailyMissionStateData{}, config_->Missions[k], true,
                                                     world_));
}

void DailyMissions::Init() {
    for (DailyMission& mission : *this) mission.Set();
}

Game::Data::DailyMissionsStateData DailyMissions::GetStateData() const {
    Game::Data::DailyMissionsStateData data;
    data.LastUpdateDate = _lastUpdateDate.ToFileTime();
    data.Content.reserve(Count());
    for (const DailyMission& mission : *this) data.Content.push_back(mission.GetStateData());
    return data;
}

}  // namespace Game::Core::World::Missions
