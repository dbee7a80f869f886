/*
 * Checks DateTime, an instant held in 100-nanosecond ticks since 1601 UTC whose calendar fields
 * are worked out in the local time zone. Tests that depend on those fields set a zone first
 * through ScopedTimeZone, then convert with FromLocal or FromFileTime and compare either fields or
 * instants. The daylight-saving tests matter most: real hours and clock hours differ there, so
 * durations, AddDays, AddMonths and Date each have to pick the right one.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "support/ScopedTimeZone.h"

namespace {

using Engine::DateTime;
using Engine::TimeSpan;

using TestSupport::ScopedTimeZone;

// Central Europe: summer time from the last Sunday of March 02:00 to the last Sunday of October 03:00.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

// Ticks from 1601 to 1970: 134,774 days of 86,400 seconds, times 10,000,000 ticks per second.
constexpr std::int64_t kUnixEpochFileTime = 116'444'736'000'000'000;

// Turns Unix seconds into the expected tick count without calling DateTime, so expectations stay
// independent of the code under test. Negative input works: -1 gives 116,444,735,990,000,000.
std::int64_t FileTimeOfUnix(std::int64_t seconds) {
    return kUnixEpochFileTime + seconds * 10'000'000;
}

// Local calendar fields in the same order as the parameters of FromLocal, so the brace lists in
// the tests read like its calls.
struct Fields {
    int year, month, day, hour, minute, second;
};

Fields FieldsOf(const DateTime& t) {
    return {t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second()};
}

// Compares local fields, so the outcome depends on the time zone in force at the call. EXPECT
// rather than ASSERT lets one run report every field that differs.
void ExpectFields(const DateTime& t, Fields f) {
    const Fields got = FieldsOf(t);
    EXPECT_EQ(got.year, f.year);
    EXPECT_EQ(got.month, f.month);
    EXPECT_EQ(got.day, f.day);
    EXPECT_EQ(got.hour, f.hour);
    EXPECT_EQ(got.minute, f.minute);
    EXPECT_EQ(got.second, f.second);
}

TEST(DateTimeTest, FileTimesCountFrom1601InUtc) {
    // Local time has to equal UTC here, or the expected midnights below would shift with the zone
    // of the machine.
    ScopedTimeZone utc("UTC0");
    const DateTime epoch = DateTime::FromFileTime(kUnixEpochFileTime);
    EXPECT_EQ(epoch.ToFileTime(), kUnixEpochFileTime);
    ExpectFields(epoch, {1970, 1, 1, 0, 0, 0});
    EXPECT_EQ(epoch.DayOfWeek(), 4);  // a Thursday
    EXPECT_EQ(epoch.DayOfYear(), 1);
    EXPECT_EQ(epoch.ToUnixSeconds(), 0);

    ExpectFields(DateTime::MinValue(), {1601, 1, 1, 0, 0, 0});
    EXPECT_EQ(DateTime::MinValue().ToFileTime(), 0);
    EXPECT_EQ(DateTime(), DateTime::MinValue());

    // A second before 1970 (mktime's error value is a valid time here).
    EXPECT_EQ(DateTime::FromLocal(1969, 12, 31, 23, 59, 59).ToFileTime(), FileTimeOfUnix(-1));
}

TEST(DateTimeTest, LocalFieldsFollowTheTimeZone) {
    ScopedTimeZone berlin(kBerlin);
    // 2024-03-15 12:45:30 UTC is 13:45:30 in winter time.
    const DateTime t = DateTime::FromFileTime(FileTimeOfUnix(1'710'506'730) + 1234);
    // The extra 1234 ticks are 123.4 microseconds, too little to show in the fields.
    ExpectFields(t, {2024, 3, 15, 13, 45, 30});
    EXPECT_EQ(t.DayOfWeek(), 5);  // Friday
    // January, a leap-year February and 15 days of March: day 75, counted from 1.
    EXPECT_EQ(t.DayOfYear(), 31 + 29 + 15);
    // FromLocal takes whole seconds, so the 1234 ticks added above are absent from this result.
    EXPECT_EQ(DateTime::FromLocal(2024, 3, 15, 13, 45, 30).ToFileTime(), FileTimeOfUnix(1'710'506'730));
    EXPECT_EQ(DateTime::FromLocal(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime::FromLocal(2024, 3, 31).DayOfWeek(), 0);  // Sunday
}

TEST(DateTimeTest, FromLocalRejectsFieldsOutOfRange) {
    // Each row breaks one field: month 0 or 13, a day the month lacks, hour 24 or -1, minute or
    // second 60, year 0 or 10000. The range check has to be explicit, because mktime alone would
    // quietly turn 30 February 2024 into 1 March.
    const int cases[][6] = {
        {2024, 0, 1, 0, 0, 0},  {2024, 13, 1, 0, 0, 0}, {2024, 2, 30, 0, 0, 0}, {2023, 2, 29, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
        {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0}, {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_THROW(DateTime::FromLocal(c[0], c[1], c[2], c[3], c[4], c[5]), std::out_of_range)
            << c[0] << "-" << c[1] << "-" << c[2] << " " << c[3] << ":" << c[4] << ":" << c[5];
    EXPECT_NO_THROW(DateTime::FromLocal(2024, 2, 29, 23, 59, 59));
}

TEST(DateTimeTest, ArithmeticMovesTheInstant) {
    const DateTime t = DateTime::FromFileTime(FileTimeOfUnix(1'000'000'000));
    EXPECT_EQ(t.AddSeconds(1.5).ToFileTime(), t.ToFileTime() + 15'000'000);
    EXPECT_EQ(t.AddMinutes(-2), t - TimeSpan::FromSeconds(120));
    EXPECT_EQ(t.AddHours(1), t + TimeSpan::FromMinutes(60));
    EXPECT_EQ(t.AddDays(0.5), t + TimeSpan::FromHours(12));
    EXPECT_EQ((t.AddDays(2) - t).TotalDays(), 2);
    // 1e-7 seconds is exactly one tick, the smallest step that can change the order of two
    // instants.
    EXPECT_LT(t, t.AddSeconds(1e-7));
    EXPECT_GT(t, t.AddSeconds(-1e-7));
    EXPECT_EQ(DateTime::FromFileTime(INT64_MAX).AddDays(1).ToFileTime(), INT64_MAX);  // saturates
}

TEST(DateTimeTest, AddMonthsWalksTheCalendarAndClampsTheDay) {
    ScopedTimeZone berlin(kBerlin);
    struct Case {
        Fields from;
        int months;
        Fields to;
    };
    // A day the target month lacks is clamped to its last day: 31 January plus one month is 29
    // February in 2024 but 28 February in 2023. Negative counts cross years as well, so January
    // 2024 minus 13 months is December 2022.
    const Case cases[] = {
        {{2024, 1, 31, 10, 0, 0}, 1, {2024, 2, 29, 10, 0, 0}},
        {{2023, 1, 31, 10, 0, 0}, 1, {2023, 2, 28, 10, 0, 0}},
        {{2024, 3, 31, 10, 0, 0}, -1, {2024, 2, 29, 10, 0, 0}},
        {{2024, 12, 15, 8, 30, 0}, 1, {2025, 1, 15, 8, 30, 0}},
        {{2024, 1, 15, 8, 30, 0}, -13, {2022, 12, 15, 8, 30, 0}},
        {{2024, 5, 31, 23, 59, 59}, 24, {2026, 5, 31, 23, 59, 59}},
        // Across the change to summer time the local time of day stays.
        {{2024, 3, 15, 12, 0, 0}, 1, {2024, 4, 15, 12, 0, 0}},
        {{2024, 10, 15, 12, 0, 0}, 1, {2024, 11, 15, 12, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto& f = c.from;
        const DateTime from = DateTime::FromLocal(f.year, f.month, f.day, f.hour, f.minute, f.second);
        // Failures are reported from inside ExpectFields, so the trace is what names the row.
        SCOPED_TRACE(std::to_string(f.year) + "-" + std::to_string(f.month) + "-" + std::to_string(f.day) +
                     " + " + std::to_string(c.months));
        // AddMonths works on clock fields, not on a fixed duration. From 15 March to 15 April noon
        // stays noon, although only 743 real hours pass instead of 31 times 24, which is 744.
        ExpectFields(from.AddMonths(c.months), c.to);
    }
    // Sub-second ticks survive.
    const DateTime t = DateTime::FromLocal(2024, 1, 1) + TimeSpan(1234);
    EXPECT_EQ(t.AddMonths(1) - DateTime::FromLocal(2024, 2, 1), TimeSpan(1234));
    // 120,000 months are 10,000 years; one month more is refused in either direction.
    EXPECT_THROW(t.AddMonths(120001), std::out_of_range);
    EXPECT_THROW(t.AddMonths(-120001), std::out_of_range);
}

TEST(DateTimeTest, AroundTheSpringChangeToSummerTime) {
    ScopedTimeZone berlin(kBerlin);
    // 2024-03-31: clocks jump from 02:00 to 03:00; the day has 23 hours.
    const DateTime midnight = DateTime::FromLocal(2024, 3, 31);
    const DateTime noon = DateTime::FromLocal(2024, 3, 31, 12, 0, 0);
    // Date cannot simply subtract the time of day: noon minus 12 real hours would be 23:00 on 30
    // March.
    EXPECT_EQ(noon.Date(), midnight);
    EXPECT_EQ((noon - midnight).TotalHours(), 11);
    EXPECT_EQ((DateTime::FromLocal(2024, 4, 1) - midnight).TotalHours(), 23);

    // An hour after 01:30 the clock reads 03:30.
    ExpectFields(DateTime::FromLocal(2024, 3, 31, 1, 30, 0).AddHours(1), {2024, 3, 31, 3, 30, 0});
    // 02:30 does not exist that day; it resolves to the same instant as 03:30.
    EXPECT_EQ(DateTime::FromLocal(2024, 3, 31, 2, 30, 0), DateTime::FromLocal(2024, 3, 31, 3, 30, 0));
    // Days are 24 real hours, so across the change the clock moves on by an hour.
    ExpectFields(DateTime::FromLocal(2024, 3, 30, 12, 0, 0).AddDays(1), {2024, 3, 31, 13, 0, 0});
    ExpectFields(DateTime::FromLocal(2024, 3, 31, 12, 0, 0).Date(), {2024, 3, 31, 0, 0, 0});
}

TEST(DateTimeTest, AroundTheAutumnChangeBackToWinterTime) {
    ScopedTimeZone berlin(kBerlin);
    // 2024-10-27: clocks go back from 03:00 to 02:00; the day has 25 hours.
    const DateTime midnight = DateTime::FromLocal(2024, 10, 27);
    const DateTime evening = DateTime::FromLocal(2024, 10, 27, 23, 0, 0);
    EXPECT_EQ(evening.Date(), midnight);
    // The clock reads 23:00, yet 24 real hours have passed, because the hour from 02:00 to 03:00
    // ran twice. Subtracting 23 hours would land on 01:00 instead of midnight.
    EXPECT_EQ((evening - midnight).TotalHours(), 24);
    EXPECT_EQ((DateTime::FromLocal(2024, 10, 28) - midnight).TotalHours(), 25);
    EXPECT_EQ(DateTime::FromLocal(2024, 10, 28).Date(), DateTime::FromLocal(2024, 10, 28));

    // 01:30 UTC is the second 02:30 of the night.
    const DateTime second = DateTime::FromFileTime(FileTimeOfUnix(1'729'992'600));
    ExpectFields(second, {2024, 10, 27, 2, 30, 0});
    // One real hour earlier is 00:30 UTC, which is also 02:30 on the clock because summer time is
    // two hours ahead of UTC. Equal fields therefore do not imply equal instants.
    ExpectFields(second.AddHours(-1), {2024, 10, 27, 2, 30, 0});
    EXPECT_EQ(second.Date(), midnight);
}

TEST(DateTimeTest, DateIsTheStartOfTheLocalDayEvenWhereMidnightIsSkipped) {
    // A zone whose summer time starts at midnight: 2024-09-08 begins at 01:00.
    ScopedTimeZone santiago("<-04>4<-03>,M9.1.6/24,M4.1.6/24");
    // M9.1.6/24 means the first Saturday of September at 24:00. In 2024 that is the end of the
    // 7th, so the clock goes from 23:59:59 straight to 01:00 on the 8th.
    const DateTime noon = DateTime::FromLocal(2024, 9, 8, 12, 0, 0);
    // With no 00:00 on that day, Date has to return its first real instant, 01:00, rather than
    // slip back to the 7th.
    ExpectFields(noon.Date(), {2024, 9, 8, 1, 0, 0});
}

}  // namespace
