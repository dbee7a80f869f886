/*
 * Checks TimeSpan, a signed 64-bit count of 100-nanosecond ticks. Factories round doubles to
 * ticks, components split a span into parts, totals convert the whole span to one unit, and
 * arithmetic stops at the limits instead of wrapping.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Engine::TimeSpan;

TEST(TimeSpanTest, FactoriesRoundToTheNearestTick) {
    struct Case {
        TimeSpan span;
        std::int64_t ticks;
    };
    // One second is 10,000,000 ticks, so 1e-8 seconds is a tenth of a tick and rounds to 0. NaN
    // becomes 0, while values too large for 64 bits, infinity included, are clamped to the nearest
    // limit; a plain cast from double would be undefined there.
    const Case cases[] = {
        {TimeSpan::FromSeconds(1), 10'000'000},
        {TimeSpan::FromSeconds(0.1), 1'000'000},
        {TimeSpan::FromSeconds(-2.5), -25'000'000},
        {TimeSpan::FromSeconds(1e-8), 0},
        {TimeSpan::FromMinutes(1.5), 900'000'000},
        {TimeSpan::FromHours(2), 72'000'000'000},
        {TimeSpan::FromDays(1), 864'000'000'000},
        {TimeSpan::FromSeconds(std::nan("")), 0},
        {TimeSpan::FromSeconds(1e300), std::numeric_limits<std::int64_t>::max()},
        {TimeSpan::FromDays(-std::numeric_limits<double>::infinity()), std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.Ticks(), c.ticks);
}

TEST(TimeSpanTest, TotalsAndComponents) {
    const TimeSpan span = TimeSpan::FromDays(2) + TimeSpan::FromHours(3) + TimeSpan::FromMinutes(4) +
                          TimeSpan::FromSeconds(5.25);
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 4);
    // Components drop the fraction, so 5.25 gives 5; the quarter second shows up in the totals
    // below.
    EXPECT_EQ(span.Seconds(), 5);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 2 * 86400 + 3 * 3600 + 4 * 60 + 5.25);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), span.TotalSeconds() / 60);
    EXPECT_DOUBLE_EQ(span.TotalHours(), span.TotalSeconds() / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), span.TotalSeconds() / 86400);

    // Components of a negative span are negative, as in the familiar library.
    const TimeSpan negative = -TimeSpan::FromMinutes(90.5);
    // 90.5 minutes are 1 hour, 30 minutes and 30 seconds. Each part is cut towards zero and keeps
    // the sign, so Days is 0 and not -1.
    EXPECT_EQ(negative.Days(), 0);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -30);
    EXPECT_EQ(negative.Seconds(), -30);
}

TEST(TimeSpanTest, ArithmeticAndComparisonSaturate) {
    const TimeSpan a = TimeSpan::FromSeconds(10);
    const TimeSpan b = TimeSpan::FromSeconds(4);
    EXPECT_EQ((a - b).TotalSeconds(), 6);
    EXPECT_EQ((a + b).TotalSeconds(), 14);
    TimeSpan c = a;
    c += b;
    c -= TimeSpan::FromSeconds(1);
    EXPECT_EQ(c.TotalSeconds(), 13);
    EXPECT_LT(b, a);
    // The constructor takes raw ticks, not seconds: 10 seconds are 100,000,000.
    EXPECT_EQ(a, TimeSpan(100'000'000));
    EXPECT_EQ(TimeSpan(), TimeSpan::FromSeconds(0));

    const TimeSpan max(std::numeric_limits<std::int64_t>::max());
    const TimeSpan min(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(max + a, max);
    EXPECT_EQ(min - a, min);
    // The lowest 64-bit value has no positive counterpart, so its negation is clamped to the
    // maximum. Negating twice therefore does not give the lowest value back.
    EXPECT_EQ(-min, max);
}

}  // namespace
