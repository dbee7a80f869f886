// A royal-court master: the bonus lines it brings while hired.
#pragma once

#include <string>
#include <vector>

#include "config/bonuses/BonusType.h"
#include "engine/data/Record.h"

namespace Game::Core::World::RoyalCourt::Data {

struct RoyalCourtMasterConfig {
    struct BonusData {
        Game::BonusType Type = Game::BonusType::Null;
        double Value = 0;  // a fraction, or seconds for OfflineEarningsTime
    };

    int Id = 0;
    std::string Icon;  // sprite name
    bool IsInfinityHiring = false;  // hired without end
    double HireTime = 0;  // seconds of game time
    std::vector<BonusData> Bonuses;
};
ISLE_RECORD(RoyalCourtMasterConfig::BonusData, Type, Value);
ISLE_RECORD(RoyalCourtMasterConfig, Id, Icon, IsInfinityHiring, HireTime, Bonuses);

}  // namespace Game::Core::World::RoyalCourt::Data
