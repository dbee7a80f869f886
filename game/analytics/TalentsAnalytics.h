// Every change of a talent's level (each upgrade): "talent_upgrade_total", then
// "talent_upgrade_{id}".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/common/Event.h"

namespace Game::Core::World::Talents {
class RelatedTalentStateCollection;
class TalentState;
}  // namespace Game::Core::World::Talents

namespace Game::Analytics {

class TalentsAnalytics {
public:
    // Sent first at each change and the same for every talent.
    static inline const std::string TalentsTotalUpgradeEventName = "talent_upgrade_total";
    // Base name only; the handler adds an underscore and the id, so talent 7 gives
    // talent_upgrade_7.
    static inline const std::string TalentIdUpgradeEventName = "talent_upgrade";

    // One talent's level.
    class TalentAnalytics {
    public:
        explicit TalentAnalytics(Game::Core::World::Talents::TalentState& talentState);
        // The level callback captures this, so a watcher stays the one object it was built as.
        TalentAnalytics(const TalentAnalytics&) = delete;
        TalentAnalytics& operator=(const TalentAnalytics&) = delete;

    private:
        void OnLevelChanged();

        // Not owned; its id is read again at each change, so the talent must live as long as its
        // level can raise one.
        Game::Core::World::Talents::TalentState& _talentState;
        Pelm::ScopedConnection levelChanged_;
    };

    explicit TalentsAnalytics(Game::Core::World::Talents::RelatedTalentStateCollection& talents);
    TalentsAnalytics(const TalentsAnalytics&) = delete;
    TalentsAnalytics& operator=(const TalentsAnalytics&) = delete;

private:
    Game::Core::World::Talents::RelatedTalentStateCollection& _talents;
    // One watcher per talent, filled by the constructor alone; a talent added to the collection
    // afterwards gets none.
    std::vector<std::unique_ptr<TalentAnalytics>> _talentsAnalytics;
};

}  // namespace Game::Analytics
