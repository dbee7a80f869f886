// A booster that is on exactly while its wall-clock timer runs; the timer is
// saved, so a bonus bought before closing the game still counts after.
#pragma once

#include "framework/boosters/Booster.h"
#include "framework/common/Event.h"
#include "framework/time/TimeTimer.h"
#include "game/model/saving/TemporaryBonusData.h"

namespace Game::Core::Bonuses {

class TemporaryBonus {
public:
    explicit TemporaryBonus(const ::Game::Data::TemporaryBonusData& data);
    TemporaryBonus(const TemporaryBonus&) = delete;
    TemporaryBonus& operator=(const TemporaryBonus&) = delete;

    Booster& Bonus() { return bonus_; }
    Pelm::Time::Timer::TimeTimer& Timer() { return timer_; }

    // Extends a running timer, starts an idle one.
    void Activate(double seconds);
    ::Game::Data::TemporaryBonusData GetData() const;

private:
    Pelm::Time::Timer::TimeTimer timer_;
    Booster bonus_;
    Pelm::ScopedConnection started_;
    Pelm::ScopedConnection stopped_;
};

}  // namespace Game::Core::Bonuses
