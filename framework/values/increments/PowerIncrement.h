// baseValue x increase^(level - 1): production and research prices. Sums and
// affordable counts come in closed form.
#pragma once

#include "framework/values/IUpgradable.h"
#include "framework/values/increments/IncrementBase.h"

namespace Game {

class PowerIncrement : public IncrementBase<double> {
public:
    PowerIncrement(IUpgradable& upgradable, double baseValue, double increase);

    double GetValueForCount(int count) const override;
    double GetSumValueForNextCount(int count) const override;
    // At value 0 (before the first level) a positive budget buys every level
    // left and an empty one answers 1.
    int GetCountIterationForValue(double value) const override;

protected:
    void FirstLevelStep() override;
    void LevelStep(int level) override;

private:
    double baseValue_;
    double increase_;
};

}  // namespace Game
