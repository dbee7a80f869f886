/*
 * Checks that stepping to the next day, Monday or month lands on local midnight, with the target
 * taken from the calendar and not from a count of hours. Each test hands a step function and a
 * table of dates to one shared helper, which runs the whole table under two time zones, one of
 * them with clock changes. The start and the expected value are both built while the zone is in
 * force.
 */
#include "framework/library/DateTimeExtension.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/ScopedTimeZone.h"

namespace {

using Engine::DateTime;
namespace Dates = PelmLibrary::Common::DateTimeExtension;

using TestSupport::ScopedTimeZone;

// No daylight saving, and Central Europe (summer time from the last Sunday of
// March 02:00 to the last Sunday of October 03:00: 2024-03-31 has 23 hours,
// 2024-10-27 has 25).
const std::vector<const char*> kZones{"UTC0", "CET-1CEST,M3.5.0,M10.5.0/3"};

// The start is local time to the minute; the target needs only a date because its time is
// midnight.
struct Case {
    int year, month, day, hour, minute;
    int toYear, toMonth, toDay;
};

void ExpectMidnights(const std::function<DateTime(DateTime)>& step, const std::vector<Case>& cases) {
    for (const char* zone : kZones) {
        // The zone has to be set before FromLocal is called, since the same local fields name
        // different instants in different zones. The scoped object lives for one pass over the
        // table.
        ScopedTimeZone tz(zone);
        for (const Case& c : cases) {
            const DateTime from = DateTime::FromLocal(c.year, c.month, c.day, c.hour, c.minute);
            const DateTime got = step(from);
            // All cases share the same check lines, so the label is what tells which zone and
            // start date failed.
            const std::string label = std::string(zone) + " from " + std::to_string(c.year) + "-" +
                                      std::to_string(c.month) + "-" + std::to_string(c.day) + " " +
                                      std::to_string(c.hour) + ":" + std::to_string(c.minute);
            EXPECT_EQ(got, DateTime::FromLocal(c.toYear, c.toMonth, c.toDay)) << label;
            // Reading the fields back shows in plain numbers how far a wrong step is off. Adding
            // 24 hours to midnight of 2024-03-31 in the second zone, for example, would give hour
            // 1 on April 1.
            EXPECT_EQ(got.Hour(), 0) << label;
            EXPECT_EQ(got.Minute(), 0) << label;
            EXPECT_EQ(got.Second(), 0) << label;
        }
    }
}

// Fixed hours go wrong in both directions in the second zone: 2024-03-30 23:30 plus 24 hours is
// already April 1, 00:30, which skips a day, while 2024-10-27 00:00 plus 24 hours is still October
// 27, at 23:00.
TEST(DateTimeExtensionTest, NextDayIsTheFollowingMidnight) {
    ExpectMidnights(Dates::NextDay, {
                                        {2024, 3, 15, 13, 45, 2024, 3, 16},
                                        {2024, 3, 15, 0, 0, 2024, 3, 16},  // midnight itself moves on
                                        {2024, 2, 28, 23, 59, 2024, 2, 29},
                                        {2023, 2, 28, 12, 0, 2023, 3, 1},
                                        {2024, 12, 31, 23, 59, 2025, 1, 1},
                                        // Into and out of the short and the long day: 24 hours would miss.
                                        {2024, 3, 30, 23, 30, 2024, 3, 31},
                                        {2024, 3, 31, 0, 0, 2024, 4, 1},
                                        {2024, 10, 27, 0, 0, 2024, 10, 28},
                                    });
}

// The step is 1 day from a Sunday and up to 7 from a Monday, but not 0, so a Monday midnight does
// not return itself. Tuesday 2024-12-31 needs 6 days and crosses the year.
TEST(DateTimeExtensionTest, NextWeekIsTheNextMonday) {
    // 2024-03-04 is a Monday.
    ExpectMidnights(Dates::NextWeek, {
                                         {2024, 3, 4, 0, 0, 2024, 3, 11},  // Monday: a week later
                                         {2024, 3, 4, 23, 59, 2024, 3, 11},
                                         {2024, 3, 6, 10, 0, 2024, 3, 11},   // Wednesday
                                         {2024, 3, 9, 8, 30, 2024, 3, 11},   // Saturday: two days later
                                         {2024, 3, 10, 22, 0, 2024, 3, 11},  // Sunday: the next day
                                         {2024, 12, 26, 12, 0, 2024, 12, 30},
                                         {2024, 12, 31, 12, 0, 2025, 1, 6},
                                         {2024, 3, 25, 9, 0, 2024, 4, 1},      // across the short day
                                         {2024, 10, 21, 0, 0, 2024, 10, 28},   // across the long day
                                         {2024, 10, 27, 23, 0, 2024, 10, 28},  // the long day is a Sunday
                                     });
}

// The day of the month must not be carried over: January 31 has no counterpart in February.
// December has to move the year as well.
TEST(DateTimeExtensionTest, NextMonthIsTheFirstOfTheFollowingMonth) {
    ExpectMidnights(Dates::NextMonth, {
                                          {2024, 1, 31, 18, 0, 2024, 2, 1},
                                          {2024, 1, 1, 0, 0, 2024, 2, 1},
                                          {2024, 2, 29, 12, 0, 2024, 3, 1},
                                          {2024, 12, 15, 9, 0, 2025, 1, 1},
                                          {2024, 12, 31, 23, 59, 2025, 1, 1},
                                          {2024, 3, 31, 12, 0, 2024, 4, 1},
                                          {2024, 10, 27, 12, 0, 2024, 11, 1},
                                      });
}

}  // namespace
