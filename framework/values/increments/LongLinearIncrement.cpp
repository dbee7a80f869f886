/*
 * Tracks a 64-bit linear price by adding the increase for each level gained, starting from the
 * value FirstLevelStep sets. LevelStep changes the cached value_, and the sum and affordable-count
 * queries read it as the price of the next purchase. GetValueForCount uses only the parameters.
 */
#include "framework/values/increments/LongLinearIncrement.h"

#include "engine/core/Numbers.h"

namespace Game {

namespace {
constexpr int kMaxWalkSteps = 10'000;
}

LongLinearIncrement::LongLinearIncrement(IUpgradable& upgradable, int baseValue, int increase)
    : IncrementBase(upgradable), baseValue_(baseValue), increase_(increase) {
    StartTracking();
}

void LongLinearIncrement::FirstLevelStep() {
    level_ = 1;
    value_ = baseValue_;
}

void LongLinearIncrement::LevelStep(int level) {
    std::int64_t steps = static_cast<std::int64_t>(level) - level_;
    if (steps < 0) {
        value_ = baseValue_;
        // The upgradable must already hold the new level here. With base 100 and increase 10, a
        // drop from 5 to 3 gives 100 + 2 x 10 = 120.
        steps = static_cast<std::int64_t>(upgradable_.Value()) - 1;
    }
    level_ = level;
    value_ = Engine::SaturatingAdd(value_, Engine::SaturatingMul(steps, static_cast<std::int64_t>(increase_)));
}

std::int64_t LongLinearIncrement::GetValueForCount(int count) const {
    if (count == 0) return 0;
    return static_cast<std::int64_t>(baseValue_) + static_cast<std::int64_t>(count) * increase_;
}

std::int64_t LongLinearIncrement::GetSumValueForNextCount(int count) const {
    if (count == 0) return 0;
    if (count <= 1) return value_;
    const std::int64_t n = count;
    // The total of 0 + 1 + ... + (n - 1) increases. Value 110, increase 10 and count 3 give 330 +
    // 30 = 360.
    const std::int64_t steps = n * (n - 1) / 2;
    return Engine::SaturatingAdd(Engine::SaturatingMul(n, value_),
                                 Engine::SaturatingMul(static_cast<std::int64_t>(increase_), steps));
}

int LongLinearIncrement::GetCountIterationForValue(double value) const {
    int count = 0;
    std::int64_t cost = value_;
    while (count < kMaxWalkSteps && static_cast<double>(cost) <= value) {
        value -= static_cast<double>(cost);
        cost = Engine::SaturatingAdd(cost, static_cast<std::int64_t>(increase_));
        ++count;
    }
    return ClampCount(count);
}

}  // namespace Game
