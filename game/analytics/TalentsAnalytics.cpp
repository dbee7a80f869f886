/*
 * Attaches one watcher to each talent found at construction; a change of its level sends a total
 * event, then one with the talent's id.
 */
#include "game/analytics/TalentsAnalytics.h"

#include "framework/services/analytics/AnalyticsService.h"
#include "game/model/progression/talents/RelatedTalentStateCollection.h"
#include "game/model/progression/talents/TalentState.h"

namespace Game::Analytics {

TalentsAnalytics::TalentAnalytics::TalentAnalytics(Game::Core::World::Talents::TalentState& talentState)
    : _talentState(talentState) {
    // The new level is ignored: what counts is that a change was raised, whatever its size.
    levelChanged_ = _talentState.Level().ValueChanged().Subscribe([this](int) { OnLevelChanged(); });
}

void TalentsAnalytics::TalentAnalytics::OnLevelChanged() {
    Pelm::Analytics::AnalyticsService::Track(TalentsTotalUpgradeEventName);
    Pelm::Analytics::AnalyticsService::Track(TalentIdUpgradeEventName + "_" + std::to_string(_talentState.Id()));
}

TalentsAnalytics::TalentsAnalytics(Game::Core::World::Talents::RelatedTalentStateCollection& talents)
    : _talents(talents) {
    // Heap allocation keeps each watcher at a fixed address, which its callback needs as the
    // vector grows.
    for (auto& talent : _talents) _talentsAnalytics.push_back(std::make_unique<TalentAnalytics>(talent));
}

}  // namespace Game::Analytics
