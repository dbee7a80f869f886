// firstValue x 1, 2, 3, 5, 8, ... by level. A lower level keeps the value
// reached; only rises move the series on.
#pragma once

#include "framework/values/IUpgradable.h"
#include "framework/values/increments/IncrementBase.h"

namespace Game {

class DoubleFibonacciIncrement : public IncrementBase<double> {
public:
    // hasZeroLevel is kept but has no effect on the series.
    DoubleFibonacciIncrement(IUpgradable& upgradable, double firstValue, double secondValue, bool hasZeroLevel);

    // The series started from firstValue and secondValue.
    double GetValueForCount(int count) const override;
    // The current value, whatever the count.
    double GetSumValueForNextCount(int count) const override;
    // Not available for this series: throws std::logic_error.
    int GetCountIterationForValue(double value) const override;

protected:
    void FirstLevelStep() override;
    void LevelStep(int level) override;

private:
    double firstValue_;
    double secondValue_;
    bool hasZeroLevel_;
    double previousValue_;
};

}  // namespace Game
