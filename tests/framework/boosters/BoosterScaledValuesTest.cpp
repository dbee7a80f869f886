/*
 * Checks the values computed from a base and a booster group: a plain double product, a 64-bit
 * product cut toward zero, and a capacity that rounds its multiplier to two decimals first. Each
 * of them listens to its group, and the first two also to their base, and raises on every
 * recompute even when the result is the same.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/boosters/Booster.h"
#include "framework/boosters/Capacity.h"
#include "framework/boosters/LongBoosterValue.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/boosters/TestedBoosterFamilies.h"
#include "framework/values/LongValue.h"

BOOSTER_FAMILY_SUITE(BoosterUpgradeableValueTest);

TYPED_TEST(BoosterUpgradeableValueTest, BaseTimesGroupOnEveryChange) {
    typename TypeParam::DoubleBase base(10);
    typename TypeParam::FoldingGroup group;
    typename TypeParam::UpgradeableValue value(base, group);
    // An empty group counts as 1, so the value starts at the base.
    EXPECT_EQ(value.Value(), 10);

    ValueRecorder<double> changes(value.ValueChanged());
    typename TypeParam::Booster bonus(0.5, true);
    // 10 x 1.5 = 15; the base of 4 then gives 6, and writing 4 again raises a second 6.
    group.Add(bonus);
    base.SetValue(4);
    base.SetValue(4);
    EXPECT_EQ(changes.values, (std::vector<double>{15, 6, 6}));

    group.SetActive(false);  // the group's own flag is not consulted
    EXPECT_EQ(value.Value(), 6);
}

TYPED_TEST(BoosterUpgradeableValueTest, DestructionReleasesBothSubscriptions) {
    typename TypeParam::DoubleBase base(1);
    typename TypeParam::MultiplyGroup group;
    { typename TypeParam::UpgradeableValue value(base, group); }
    // The value does not own its base or group, so it must take its handlers off both; otherwise
    // the write below would reach a destroyed object.
    EXPECT_EQ(base.ValueChanged().HandlerCount(), 0u);
    EXPECT_EQ(group.ValueChanged().HandlerCount(), 0u);
    base.SetValue(2);
}

BOOSTER_FAMILY_SUITE(LongBoosterValueTest);

TYPED_TEST(LongBoosterValueTest, TruncatesTheProductTowardZero) {
    struct Case {
        std::int64_t base;
        double multiplier;
        std::int64_t expected;
    };
    // -10.5 becomes -10, not -11 as rounding down would give. The last two products do not fit an
    // integer, and converting such a double is undefined in C++, so they need fixed results: the
    // largest value for overflow and 0 for NaN.
    const std::vector<Case> cases{
        {7, 1.5, 10},
        {-7, 1.5, -10},
        {100, 0.29, 28},  // 28.999... is truncated, not rounded
        {std::numeric_limits<std::int64_t>::max(), 4, std::numeric_limits<std::int64_t>::max()},
        {1, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        typename TypeParam::LongBase base(c.base);
        typename TypeParam::MultiplyGroup group;
        typename TypeParam::Booster multiplier(c.multiplier, true);
        group.Add(multiplier);
        typename TypeParam::LongBoosterValue value(base, group);
        EXPECT_EQ(value.Value(), c.expected) << c.base << " x " << c.multiplier;
    }
}

TEST(LongBoosterValueTest, FollowsBaseAndGroup) {
    Game::LongValue base(7);
    Game::MultiplyBoosterGroup group;
    Game::LongBoosterValue value(base, group);
    ValueRecorder<std::int64_t> changes(value.ValueChanged());
    Game::Booster multiplier(2, true);
    // 7 x 2 = 14; adding 1 to the base then gives 8 x 2 = 16.
    group.Add(multiplier);
    base.Add(1);
    EXPECT_EQ(changes.values, (std::vector<std::int64_t>{14, 16}));
}

TEST(CapacityTest, MultiplierIsRoundedToTwoDecimalsTiesToEven) {
    struct Case {
        int base;
        std::vector<double> multipliers;
        std::int64_t expected;
    };
    // Rounding applies to the combined multiplier, not to the result: 1.237 becomes 1.24 and 1000
    // gives 1240. The product is then truncated, and one that is too large stops at the largest
    // 64-bit value.
    const std::vector<Case> cases{
        {1000, {}, 1000},
        {1000, {1.237}, 1240},
        {1000, {1.125}, 1120},  // exact tie goes to the even 1.12
        {1000, {1.135}, 1140},  // scales to exactly 113.5, which goes to the even 114
        {1000, {1.5, 1.5}, 2250},
        {100, {0.29}, 28},  // 0.29 x 100 is 28.999... and is truncated
        {1000, {0.0}, 0},
        {1000, {1e300}, std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) {
        Game::Capacity capacity(c.base);
        // Held by pointer because the group refers to the booster objects themselves, which must
        // stay in place while the vector grows.
        std::vector<std::unique_ptr<Game::Booster>> boosters;
        for (double m : c.multipliers) {
            boosters.push_back(std::make_unique<Game::Booster>(m, true));
            capacity.BoosterGroup().Add(*boosters.back());
        }
        EXPECT_EQ(capacity.Value(), c.expected) << c.base;
    }
}

TEST(CapacityTest, RaisesOnEveryGroupChange) {
    Game::Capacity capacity(200);
    ValueRecorder<std::int64_t> changes(capacity.ValueChanged());
    Game::Booster multiplier(2, true);
    capacity.BoosterGroup().Add(multiplier);
    // An equal write still raises, hence the second 400. Once the booster is inactive the
    // multiplier falls back to 1, which gives 200.
    multiplier.SetValue(2);
    multiplier.SetActive(false);
    EXPECT_EQ(changes.values, (std::vector<std::int64_t>{400, 400, 200}));
}
