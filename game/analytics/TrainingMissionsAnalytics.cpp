#include "game/analytics/TrainingMissionsAnalytics.h"

#include "framework/services/analytics/AnalyticsService.h"
#include "game/model/progression/missions/MissionChainState.h"

namespace Game::Analytics {

TrainingMissionsAnalytics::TrainingMissionsAnalytics(
    Game::Core::World::Missions::MissionChainState& missionChainState)
    : _missionChainState(missionChainState) {
    // The chain itself finds out that it ran out only in the model's last build
    // group, after this one: a saved chain with no mission after its last
    // collected one is complete already.
    const bool completed =
        _missionChainState.IsCompleted() ||
        _missionChainState.Config().TryGetMissionById(_missionChainState.LastCollectedMissionId() + 1) == nullptr;
    if (completed) return;
    collected_ = _missionChainState.MissionCollected().Subscribe(
        [](int missionId) { Pelm::Analytics::AnalyticsService::Track(_event + std::to_string(missionId)); });
}

}  // namespace Game::Analytics
