/*
 * Keeps a linear price in step with a level. The constructor ends in StartTracking, after which
 * the base class runs FirstLevelStep and LevelStep on level events, and both move value_ and
 * level_ together. The bulk queries start from the cached value_, while GetValueForCount works
 * from the parameters alone.
 */
#include "framework/values/increments/DoubleLinearIncrement.h"

#include <cstdint>

namespace Pelm::Common::Increments {

namespace {
// A price of 0 never uses up the budget, so this cap ends the walk.
constexpr int kMaxWalkSteps = 10'000;
}

DoubleLinearIncrement::DoubleLinearIncrement(Game::IUpgradable& upgradable, double baseValue, double increase,
                                             bool hasZeroLevel)
    : IncrementBase(upgradable), baseValue_(baseValue), increase_(increase), hasZeroLevel_(hasZeroLevel) {
    // Tracking adds nothing at level 0, so this preset is what level 0 reads.
    if (hasZeroLevel_) value_ = baseValue_;
    StartTracking();
}

void DoubleLinearIncrement::FirstLevelStep() {
    value_ = hasZeroLevel_ ? baseValue_ + increase_ : baseValue_;
    level_ = 1;
}

void DoubleLinearIncrement::LevelStep(int level) {
    const std::int64_t steps = static_cast<std::int64_t>(level) - level_;
    if (steps < 0 && level == 0) {
        level_ = 0;
        value_ = baseValue_;
        ArmFirstLevel();
    } else if (steps < 0 && level > 0) {
        // Computed afresh: with base 10, increase 5 and no zero level, level 3 gives 10 + 2 x 5 =
        // 20.
        value_ = ValueAtLevel(level);
        level_ = level;
    } else {
        level_ = level;
        value_ += increase_ * static_cast<double>(steps);
    }
}

double DoubleLinearIncrement::ValueAtLevel(int level) const {
    const double steps = hasZeroLevel_ ? static_cast<double>(level) : static_cast<double>(level) - 1;
    return baseValue_ + steps * increase_;
}

double DoubleLinearIncrement::GetValueForCount(int count) const {
    if (count == 0) return 0;
    return baseValue_ + increase_ * (static_cast<double>(count) - 1);
}

double DoubleLinearIncrement::GetSumValueForNextCount(int count) const {
    if (count == 0) return 0;
    if (count <= 1) return value_;
    double sum = 0;
    double price = value_;
    for (int i = 0; i < count; ++i) {
        sum += price;
        price += increase_;
    }
    return sum;
}

int DoubleLinearIncrement::GetCountIterationForValue(double value) const {
    int count = 0;
    // A budget of 30 against prices 10, 15, 20 pays for two and leaves 5, so count is 2.
    if (!(value_ > value)) {
        double price = value_;
        do {
            value -= price;
            price += increase_;
            ++count;
        } while (price <= value && count < kMaxWalkSteps);
    }
    return ClampCount(count);
}

double DoubleLinearIncrement::GetDifferentValueForNextCount(int count) const {
    return (value_ + increase_ * count) - value_;
}

}  // namespace Pelm::Common::Increments
