/*
 * Tracks a geometric price by multiplying the cached value_ by the increase once per level gained.
 * The sum query and the affordable-count query both start from value_ and are inverses of each
 * other, so a change to one formula needs the matching change in the other.
 */
#include "framework/values/increments/PowerIncrement.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Numbers.h"

namespace Game {

PowerIncrement::PowerIncrement(IUpgradable& upgradable, double baseValue, double increase)
    : IncrementBase(upgradable), baseValue_(baseValue), increase_(increase) {
    StartTracking();
}

void PowerIncrement::FirstLevelStep() {
    level_ = 1;
    value_ = baseValue_;
}

void PowerIncrement::LevelStep(int level) {
    std::int64_t steps = static_cast<std::int64_t>(level) - level_;
    if (steps < 0) {
        // Going down restarts from the first level's value.
        value_ = baseValue_;
        // Base 100 and increase 2, dropping from level 4 to 2, give 100 x 2^1 = 200.
        steps = static_cast<std::int64_t>(upgradable_.Value()) - 1;
    }
    level_ = level;
    value_ *= std::pow(increase_, static_cast<double>(steps));
}

double PowerIncrement::GetValueForCount(int count) const {
    if (count == 0) return 0;
    return baseValue_ * std::pow(increase_, static_cast<double>(count) - 1);
}

double PowerIncrement::GetSumValueForNextCount(int count) const {
    if (count == 0) return 0;
    return value_ * (std::pow(increase_, count) - 1) / (increase_ - 1);
}

int PowerIncrement::GetCountIterationForValue(double value) const {
    // Value 100, increase 2 and budget 750 give log2(8.5), about 3.09, so 3 levels, which cost
    // 700.
    const double levels = std::log((increase_ - 1) * value / value_ + 1) / std::log(increase_);
    return ClampCount(Engine::SaturatingCast<int>(std::floor(levels)));
}

}  // namespace Game
