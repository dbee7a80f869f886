/*
 * Sends an event for each prestige milestone reached, consuming a private copy of the list from
 * its back. The constructor and later level changes share one handler, so both report in the same
 * way.
 */
#include "game/analytics/PrestigeAnalytics.h"

#include "framework/services/analytics/AnalyticsService.h"
#include "framework/values/Level.h"

namespace Game::Analytics {

const std::vector<int>& PrestigeAnalytics::Milestones() {
    // Must stay in descending order: the loops look only at back() and stop at the first value
    // above the level, so a misplaced large one would hold back the smaller ones before it.
    static const std::vector<int> milestones = {2500, 2250, 2000, 1750, 1500, 1250, 1000, 900, 800, 700, 600,
                                                500,  450,  400,  350,  300,  250,  200,  150, 125, 100, 90,
                                                80,   70,   60,   50,   45,   40,   35,   30,  25,  20,  15,
                                                10,   9,    8,    7,    6,    5,    4,    3,   2,   1};
    return milestones;
}

PrestigeAnalytics::PrestigeAnalytics(const Game::Data::PrestigeAnalyticsSavedData& data, Game::Level* currentLevel)
    : _level(data.Level), _levelTracking(Milestones()) {
    while (!_levelTracking.empty() && _levelTracking.back() <= _level) _levelTracking.pop_back();
    if (currentLevel == nullptr) return;
    levelChanged_ = currentLevel->ValueChanged().Subscribe([this](int level) { OnLevelChanged(level); });
    OnLevelChanged(currentLevel->Value());
}

void PrestigeAnalytics::OnLevelChanged(int level) {
    _level = level;
    // A jump is reported step by step: from level 8 to 12 this sends 9, then 10, and stops with 15
    // at the back.
    while (!_levelTracking.empty() && _levelTracking.back() <= level) {
        const int milestone = _levelTracking.back();
        _levelTracking.pop_back();
        Pelm::Analytics::AnalyticsService::Track(EventPrefix + std::to_string(milestone));
    }
}

}  // namespace Game::Analytics
