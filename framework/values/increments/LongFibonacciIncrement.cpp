/*
 * Moves a Fibonacci value forward one term for each level gained, keeping the last two terms in
 * previousValue_ and value_. Both begin at firstValue_, so a first value of 10 reads 10, 20, 30,
 * 50 at levels 1 to 4. secondValue_ plays no part there; it feeds only GetValueForCount, which
 * runs its own series and leaves the tracked state alone.
 */
#include "framework/values/increments/LongFibonacciIncrement.h"

#include <stdexcept>

#include "engine/core/Numbers.h"

namespace Game {

LongFibonacciIncrement::LongFibonacciIncrement(IUpgradable& upgradable, int firstValue, int secondValue)
    : IncrementBase(upgradable), firstValue_(firstValue), secondValue_(secondValue), previousValue_(firstValue) {
    StartTracking();
}

void LongFibonacciIncrement::FirstLevelStep() {
    level_ = 1;
    value_ = firstValue_;
}

void LongFibonacciIncrement::LevelStep(int level) {
    const std::int64_t steps = static_cast<std::int64_t>(level) - level_;
    level_ = level;
    for (std::int64_t i = 0; i < steps; ++i) {
        const std::int64_t next = Engine::SaturatingAdd(value_, previousValue_);
        if (next == value_ && previousValue_ == value_) break;  // saturated: nothing moves any more
        previousValue_ = value_;
        value_ = next;
    }
}

std::int64_t LongFibonacciIncrement::GetValueForCount(int count) const {
    // With 10 and 20 as the starting pair, count 0 gives 20, count 1 gives 30 and count 2 gives
    // 50.
    if (count <= 0) return secondValue_;
    std::int64_t before = firstValue_;
    std::int64_t current = secondValue_;
    for (int i = 0; i < count; ++i) {
        const std::int64_t next = Engine::SaturatingAdd(before, current);
        if (next == current && before == current) break;
        before = current;
        current = next;
    }
    return current;
}

std::int64_t LongFibonacciIncrement::GetSumValueForNextCount(int) const {
    throw std::logic_error("Not implemented for a Fibonacci increment");
}

int LongFibonacciIncrement::GetCountIterationForValue(double) const {
    throw std::logic_error("Not implemented for a Fibonacci increment");
}

}  // namespace Game
