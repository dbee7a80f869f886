// The 64-bit Fibonacci series by level (see DoubleFibonacciIncrement); it
// holds 0 before its first level and saturates instead of wrapping.
#pragma once

#include <cstdint>

#include "framework/values/IUpgradable.h"
#include "framework/values/increments/IncrementBase.h"

namespace Game {

class LongFibonacciIncrement : public IncrementBase<std::int64_t> {
public:
    LongFibonacciIncrement(IUpgradable& upgradable, int firstValue, int secondValue);

    std::int64_t GetValueForCount(int count) const override;
    // Not available for this series: both throw std::logic_error.
    std::int64_t GetSumValueForNextCount(int count) const override;
    int GetCountIterationForValue(double value) const override;

protected:
    void FirstLevelStep() override;
    void LevelStep(int level) override;

private:
    int firstValue_;
    int secondValue_;
    std::int64_t previousValue_;
};

}  // namespace Game
