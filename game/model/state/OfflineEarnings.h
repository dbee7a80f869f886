// The rules of the pay-out for time away: the base multiplier and time plus the
// saved bonuses plus temporary bonus groups fed by the bonus dispatch.
#pragma once

#include "framework/boosters/FoldingBoosterGroup.h"
#include "game/model/saving/OfflineEarningsData.h"

namespace Game {

class OfflineEarnings {
public:
    static constexpr double _baseMultiplier = 0.5;
    static constexpr int _baseTime = 14400;  // seconds

    explicit OfflineEarnings(const Data::OfflineEarningsData& data);
    OfflineEarnings(const OfflineEarnings&) = delete;
    OfflineEarnings& operator=(const OfflineEarnings&) = delete;

    double Multiplier() const;
    // Seconds.
    double Time() const;

    // Run-time only: whether this run's pay-out has been offered.
    bool IsReceived() const { return isReceived_; }
    void Receive() { isReceived_ = true; }

    // The sum of the active boosters added to them, 0 when there are none.
    FoldingBoosterGroup& TempBonusMultiplier() { return tempBonusMultiplier_; }
    FoldingBoosterGroup& TempBonusTime() { return tempBonusTime_; }

    // The saved bonuses, unchanged.
    Data::OfflineEarningsData GetData() const { return Data::OfflineEarningsData{_bonusMultiplier, _bonusTime}; }

private:
    bool isReceived_ = false;
    double _bonusMultiplier;
    int _bonusTime;
    FoldingBoosterGroup tempBonusMultiplier_;
    FoldingBoosterGroup tempBonusTime_;
};

}  // namespace Game
