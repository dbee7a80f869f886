// The double-income bonus: while its wall-clock timer runs, gold income and
// research are doubled. The bonus distribution puts the two boosters into the
// multiplied parts of the Gold and Research global groups.
#pragma once

#include "framework/boosters/Booster.h"
#include "framework/common/Event.h"
#include "framework/time/TimeTimer.h"
#include "game/model/saving/PurchasesData.h"

namespace Game::Purchasing {

class FreeBonuses {
public:
    static constexpr double BonusValue = 2;
    static constexpr double DefaultSeconds = 1200;

    // Resumes the saved timer; a timer that ran out while the game was closed
    // comes back idle and the boosters stay off.
    explicit FreeBonuses(const Game::Data::FreeBonusesData& data);
    FreeBonuses(const FreeBonuses&) = delete;
    FreeBonuses& operator=(const FreeBonuses&) = delete;

    Pelm::Time::Timer::TimeTimer& Timer() { return timer_; }
    IBooster& GoldBonus() { return goldBonus_; }
    IBooster& ResearchBonus() { return researchBonus_; }

    // Adds time to a running timer or starts an idle one; never a higher factor.
    void Activate() { Activate(DefaultSeconds); }
    void Activate(double seconds) { timer_.Add(seconds); }

    Game::Data::FreeBonusesData GetData() const { return {timer_.GetData()}; }

private:
    void SetBonusesActive(bool isActive);

    Pelm::Time::Timer::TimeTimer timer_;
    Game::Booster goldBonus_{BonusValue, false};
    Game::Booster researchBonus_{BonusValue, false};
    Pelm::ScopedConnection started_;
    Pelm::ScopedConnection stopped_;
};

}  // namespace Game::Purchasing
