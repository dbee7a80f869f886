/*
 * Grows a value by adding its predecessor to it, once per level gained. The level steps carry the
 * running pair previousValue_ and value_ forward, while GetValueForCount works on local copies and
 * changes no state.
 */
#include "framework/values/increments/DoubleFibonacciIncrement.h"

#include <cstdint>
#include <stdexcept>

namespace Game {

DoubleFibonacciIncrement::DoubleFibonacciIncrement(IUpgradable& upgradable, double firstValue, double secondValue,
                                                   bool hasZeroLevel)
    : IncrementBase(upgradable),
      firstValue_(firstValue),
      secondValue_(secondValue),
      hasZeroLevel_(hasZeroLevel),
      previousValue_(firstValue) {
    value_ = firstValue_;
    StartTracking();
}

void DoubleFibonacciIncrement::FirstLevelStep() {
    level_ = 1;
    value_ = firstValue_;
}

void DoubleFibonacciIncrement::LevelStep(int level) {
    // Widened to 64 bits before subtracting, so distant levels cannot overflow int. From a fresh
    // start at 10, three steps give 20, 30 and 50.
    const std::int64_t steps = static_cast<std::int64_t>(level) - level_;
    level_ = level;
    for (std::int64_t i = 0; i < steps; ++i) {
        const double next = value_ + previousValue_;
        // Once the pair stops changing (both infinite) further steps change nothing.
        if (next == value_ && previousValue_ == value_) break;
        previousValue_ = value_;
        value_ = next;
    }
}

double DoubleFibonacciIncrement::GetValueForCount(int count) const {
    // With 1 and 2 as the two values, counts 0, 1 and 2 give 2, 3 and 5.
    if (count <= 0) return secondValue_;
    double before = firstValue_;
    double current = secondValue_;
    for (int i = 0; i < count; ++i) {
        const double next = before + current;
        // Holds once both are infinite or both are zero, which ends the loop early for a huge
        // count.
        if (next == current && before == current) break;
        before = current;
        current = next;
    }
    return current;
}

double DoubleFibonacciIncrement::GetSumValueForNextCount(int) const { return value_; }

int DoubleFibonacciIncrement::GetCountIterationForValue(double) const {
    throw std::logic_error("Not implemented for a Fibonacci increment");
}

}  // namespace Game
