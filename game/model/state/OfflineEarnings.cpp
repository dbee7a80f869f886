/*
 * Adds up the pay-out multiplier and time on each call, so a change in the temporary groups shows
 * at the next read.
 */
#include "game/model/state/OfflineEarnings.h"

#include <memory>

#include "engine/core/Numbers.h"

namespace Game {

OfflineEarnings::OfflineEarnings(const Data::OfflineEarningsData& data)
    : _bonusMultiplier(data.Multiplier),
      _bonusTime(data.Time),
      tempBonusMultiplier_(std::make_unique<Booster>(0, false)),
      tempBonusTime_(std::make_unique<Booster>(0, false)) {}

// A saved bonus of 0.25 with no active boosters gives 0.25 + 0.5 + 0 = 0.75.
double OfflineEarnings::Multiplier() const { return _bonusMultiplier + _baseMultiplier + tempBonusMultiplier_.Value(); }

double OfflineEarnings::Time() const {
    // The integer sum saturates before the cast, so a huge saved time is capped, not wrapped. A
    // saved 3600 gives 3600 + 14400 = 18000 seconds.
    return tempBonusTime_.Value() + static_cast<double>(Engine::SaturatingAdd(_bonusTime, _baseTime));
}

}  // namespace Game
