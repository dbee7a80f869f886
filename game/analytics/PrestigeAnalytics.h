// Prestige milestones: "prestige_level_{milestone}" once each, smallest first,
// when the current prestige level reaches it. The milestones up to the saved
// level were sent in an earlier run and are dropped at build; the current
// level is then handled once, so a level reached while the game was closed
// (or a new game's level 1) is reported at the start.
#pragma once

#include <string>
#include <vector>

#include "framework/common/Event.h"
#include "game/model/saving/GameAnalyticsData.h"

namespace Game {
class Level;
}

namespace Game::Analytics {

class PrestigeAnalytics {
public:
    static inline const std::string EventPrefix = "prestige_level_";
    // Largest first; the tracker consumes them from the end.
    static const std::vector<int>& Milestones();

    // Without a level (the record read alone) the saved level is kept as it is.
    PrestigeAnalytics(const Game::Data::PrestigeAnalyticsSavedData& data, Game::Level* currentLevel);
    PrestigeAnalytics(const PrestigeAnalytics&) = delete;
    PrestigeAnalytics& operator=(const PrestigeAnalytics&) = delete;

    int Level() const { return _level; }
    Game::Data::PrestigeAnalyticsSavedData GetData() const { return {_level}; }

private:
    void OnLevelChanged(int level);

    int _level;
    std::vector<int> _levelTracking;
    Pelm::ScopedConnection levelChanged_;
};

}  // namespace Game::Analytics
