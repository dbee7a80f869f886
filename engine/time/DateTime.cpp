/*
 * Converts between file-time ticks, Unix seconds and local calendar fields. Reading a field goes
 * from ticks to whole Unix seconds and through localtime_r. Building an instant goes the other
 * way, through FromLocalTm and mktime. A std::tm has no fraction of a second, so the leftover
 * ticks travel beside it where they matter.
 */
#include "engine/time/DateTime.h"

#include <cerrno>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

// Seconds from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochSeconds = 11'644'473'600;

// Rounds toward minus infinity, where the plain division rounds toward zero. FloorDiv(-1, 12)
// starts with q = 0 and remainder -1; the signs differ, so the answer is -1.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

bool IsLeap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month counts from 1 and must already be in range, as it indexes the table.
int DaysInMonth(std::int64_t year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

DateTime FromLocalTm(std::tm tm, std::int64_t extraTicks) {
    tm.tm_isdst = -1;  // let the zone rules decide
    // mktime may return -1 for a real instant, the last second before 1970 in UTC, so errno tells
    // that apart from a failure. It is cleared first because a successful call need not reset it.
    errno = 0;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1) && errno != 0)
        throw std::out_of_range("The local date cannot be represented");
    return DateTime::FromUnixSeconds(t, extraTicks);
}

}  // namespace

DateTime DateTime::FromUnixSeconds(std::time_t seconds, std::int64_t extraTicks) {
    const std::int64_t s = SaturatingAdd<std::int64_t>(static_cast<std::int64_t>(seconds), kUnixEpochSeconds);
    return DateTime(SaturatingAdd(SaturatingMul(s, TimeSpan::TicksPerSecond), extraTicks));
}

std::time_t DateTime::ToUnixSeconds() const {
    return static_cast<std::time_t>(FloorDiv(fileTime_, TimeSpan::TicksPerSecond) - kUnixEpochSeconds);
}

// Flooring keeps this within 0 to 9,999,999 even for an instant before 1601.
std::int64_t DateTime::SubSecondTicks() const {
    return fileTime_ - FloorDiv(fileTime_, TimeSpan::TicksPerSecond) * TimeSpan::TicksPerSecond;
}

std::tm DateTime::Local() const {
    const std::time_t t = ToUnixSeconds();
    std::tm tm{};
    if (!localtime_r(&t, &tm)) throw std::out_of_range("The instant has no local calendar date");
    return tm;
}

int DateTime::Year() const { return Local().tm_year + 1900; }
int DateTime::Month() const { return Local().tm_mon + 1; }
int DateTime::Day() const { return Local().tm_mday; }
int DateTime::Hour() const { return Local().tm_hour; }
int DateTime::Minute() const { return Local().tm_min; }
int DateTime::Second() const { return Local().tm_sec; }
int DateTime::DayOfWeek() const { return Local().tm_wday; }
int DateTime::DayOfYear() const { return Local().tm_yday + 1; }

// The daylight-saving flag is worked out anew for midnight, which can have another UTC offset than
// the instant itself on a day when the clocks change.
DateTime DateTime::Date() const {
    std::tm tm = Local();
    tm.tm_hour = 0;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    return FromLocalTm(tm, 0);
}

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999) throw std::out_of_range("Year is out of range: " + std::to_string(year));
    if (month < 1 || month > 12) throw std::out_of_range("Month is out of range: " + std::to_string(month));
    // Needs the month check above it, since DaysInMonth looks the month up unchecked.
    if (day < 1 || day > DaysInMonth(year, month)) throw std::out_of_range("Day is out of range: " + std::to_string(day));
    if (hour < 0 || hour > 23) throw std::out_of_range("Hour is out of range: " + std::to_string(hour));
    if (minute < 0 || minute > 59) throw std::out_of_range("Minute is out of range: " + std::to_string(minute));
    if (second < 0 || second > 59) throw std::out_of_range("Second is out of range: " + std::to_string(second));
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return FromLocalTm(tm, 0);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000)
        throw std::out_of_range("Months is out of range: " + std::to_string(months));
    std::tm tm = Local();
    // Months are counted from January 1900. For January 31, 2024 plus one month, the index is 124
    // * 12 + 0 + 1 = 1489, which gives year 124 and month 1, February, and the day is cut to 29.
    const std::int64_t index = static_cast<std::int64_t>(tm.tm_year) * 12 + tm.tm_mon + months;
    // A date before 1900 makes the index negative. December 1899 is -1, and flooring gives year -1
    // and month 11; truncation would give month -1.
    const std::int64_t year = FloorDiv(index, 12);  // years since 1900
    const int month = static_cast<int>(index - year * 12);
    tm.tm_year = static_cast<int>(year);
    tm.tm_mon = month;
    const int last = DaysInMonth(year + 1900, month + 1);
    if (tm.tm_mday > last) tm.tm_mday = last;
    return FromLocalTm(tm, SubSecondTicks());
}

}  // namespace Engine
