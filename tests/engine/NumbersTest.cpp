/*
 * Checks number conversions and arithmetic that stop at the limits of the integer type instead of
 * overflowing, and a random generator that repeats its draws from a seed. The conversion and
 * arithmetic cases sit at or beyond the limits, where plain C++ would be undefined. The random
 * tests set the seed first, so a run gives the same result each time.
 */
#include "engine/core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/Random.h"

using namespace Engine;

TEST(Numbers, SaturatingCastTruncatesAndClamps) {
    struct Case {
        double in;
        std::int32_t out32;
        std::int64_t out64;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Fractions are cut toward zero, so -2.9 gives -2, and NaN gives 0. 3e9 is too big for 32 bits
    // but fits 64, so only the first result is clamped. 9.3e18 lies just above the 64-bit maximum
    // of about 9.22e18 and is clamped in both.
    const Case cases[] = {
        {0.0, 0, 0},
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {std::nan(""), 0, 0},
        {inf, INT32_MAX, INT64_MAX},
        {-inf, INT32_MIN, INT64_MIN},
        {3e9, INT32_MAX, 3000000000LL},
        {-3e9, INT32_MIN, -3000000000LL},
        {2147483647.0, INT32_MAX, 2147483647LL},
        {9.3e18, INT32_MAX, INT64_MAX},
        {-9.3e18, INT32_MIN, INT64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaturatingCast<std::int32_t>(c.in), c.out32) << c.in;
        EXPECT_EQ(SaturatingCast<std::int64_t>(c.in), c.out64) << c.in;
    }
}

TEST(Numbers, SaturatingArithmetic) {
    EXPECT_EQ(SaturatingAdd<std::int32_t>(INT32_MAX, 1), INT32_MAX);
    EXPECT_EQ(SaturatingAdd<std::int32_t>(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(SaturatingAdd<std::int32_t>(2, 3), 5);
    EXPECT_EQ(SaturatingSub<std::int32_t>(INT32_MIN, 1), INT32_MIN);
    // Taking away a negative number overflows upward, so the result stops at the maximum.
    EXPECT_EQ(SaturatingSub<std::int32_t>(INT32_MAX, -1), INT32_MAX);
    // The product is 2^32, whose low 32 bits are all zero: a wrapped result would be 0, not the
    // limit.
    EXPECT_EQ(SaturatingMul<std::int32_t>(65536, 65536), INT32_MAX);
    EXPECT_EQ(SaturatingMul<std::int32_t>(-65536, 65536), INT32_MIN);
    EXPECT_EQ(SaturatingMul<std::int64_t>(INT64_MAX, 2), INT64_MAX);
    EXPECT_EQ(SaturatingMul<std::int32_t>(-7, 6), -42);
}

TEST(RandomNumbers, IntegerRangeExcludesTheUpperBoundAndSeedsRepeat) {
    Random::InitState(11);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 6);
        seen.insert(v);
    }
    // The draws must have produced all of 1 to 5, not merely stayed inside the bounds.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::Range(3, 3), 3);   // empty range gives its lower bound
    // The width of this range, 2^32 - 1, doesn't fit a signed 32-bit number.
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX) < INT32_MAX, true);

    Random::InitState(99);
    int a = Random::Range(0, 1000000);
    float fa = Random::Range(0.0f, 1.0f);
    // The same seed must repeat the integer and the float, drawn in the same order as before.
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), fa);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        // The upper bound itself is allowed for floats, unlike for integers.
        ASSERT_LE(f, 4.0f);
    }
}
