/*
 * Finds the next day, week or month start by doing the arithmetic on calendar dates and building a
 * local date-time from the resulting year, month and day.
 */
#include "framework/library/DateTimeExtension.h"

#include <chrono>

namespace PelmLibrary::Common::DateTimeExtension {

namespace {

// Local midnight of the calendar day that lies days after date's day.
Engine::DateTime MidnightDaysAfter(Engine::DateTime date, int days) {
    using namespace std::chrono;
    const year_month_day from{year{date.Year()}, month{static_cast<unsigned>(date.Month())},
                              day{static_cast<unsigned>(date.Day())}};
    // Going through a day count carries over month and year ends: 31 December plus 1 gives 1
    // January of the next year.
    const year_month_day to{sys_days{from} + std::chrono::days{days}};
    return Engine::DateTime::FromLocal(static_cast<int>(to.year()), static_cast<int>(static_cast<unsigned>(to.month())),
                                       static_cast<int>(static_cast<unsigned>(to.day())));
}

}  // namespace

Engine::DateTime NextDay(Engine::DateTime date) { return MidnightDaysAfter(date, 1); }

Engine::DateTime NextWeek(Engine::DateTime date) {
    const int weekday = date.DayOfWeek();  // Sunday 0 ... Saturday 6
    // Monday (1) moves 7 days on and Saturday (6) moves 2; Sunday is 0 and would give 8, so it
    // gets 1.
    return MidnightDaysAfter(date, weekday == 0 ? 1 : 8 - weekday);
}

Engine::DateTime NextMonth(Engine::DateTime date) {
    const int month = date.Month();
    return month == 12 ? Engine::DateTime::FromLocal(date.Year() + 1, 1, 1)
                       : Engine::DateTime::FromLocal(date.Year(), month + 1, 1);
}

}  // namespace PelmLibrary::Common::DateTimeExtension
