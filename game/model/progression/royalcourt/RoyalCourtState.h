// The royal court: one position state per position configuration, keyed by
// position Id, and the bonus lines that describe the masters' bonuses.
#pragma once

#include <memory>
#include <vector>

#include "config/bonuses/BonusesConfig.h"
#include "game/model/saving/RoyalCourtStateData.h"
#include "game/model/state/ItemCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtPositionState.h"

namespace Game::Core::World::RoyalCourt {

class RoyalCourtState : public ItemCollection<RoyalCourtPositionState> {
public:
    // Each position with the first saved entry of its Id; unmatched entries are dropped.
    explicit RoyalCourtState(const std::vector<Game::Data::RoyalCourtPositionStateData>& content);

    const Bonuses::Data::BonusesConfig& BonusesConfig() const { return *bonusesConfig_; }

    std::vector<Game::Data::RoyalCourtPositionStateData> GetStateData() const;

private:
    std::shared_ptr<const Bonuses::Data::BonusesConfig> bonusesConfig_;
};

}  // namespace Game::Core::World::RoyalCourt
