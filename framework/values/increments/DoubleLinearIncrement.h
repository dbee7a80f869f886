// baseValue + (level - 1) x increase, or baseValue + level x increase with
// hasZeroLevel (then level 0 reads baseValue). A drop to level 0 returns it
// to its before-the-first-level state, so the next rise starts anew.
#pragma once

#include "framework/values/IUpgradable.h"
#include "framework/values/increments/IncrementBase.h"

namespace Pelm::Common::Increments {

class DoubleLinearIncrement : public Game::IncrementBase<double> {
public:
    DoubleLinearIncrement(Game::IUpgradable& upgradable, double baseValue, double increase, bool hasZeroLevel);

    // baseValue + (count - 1) x increase, whatever the flag; 0 for count 0.
    double GetValueForCount(int count) const override;
    double GetSumValueForNextCount(int count) const override;
    // A walk over the prices, capped at 10,000 steps.
    int GetCountIterationForValue(double value) const override;
    double GetDifferentValueForNextCount(int count) const;

protected:
    void FirstLevelStep() override;
    void LevelStep(int level) override;

private:
    double ValueAtLevel(int level) const;

    double baseValue_;
    double increase_;
    bool hasZeroLevel_;
};

}  // namespace Pelm::Common::Increments
