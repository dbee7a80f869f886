// An instant, kept as a file time (100-ns ticks since 1601-01-01 00:00 UTC, the
// scale of the saved records). Calendar fields are read in the local time zone.
// Arithmetic in seconds up to days moves the instant; AddMonths walks the local
// calendar and keeps the local time of day.
#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

#include "engine/time/TimeSpan.h"

namespace Engine {

class DateTime {
public:
    constexpr DateTime() = default;

    static constexpr DateTime FromFileTime(std::int64_t fileTime) { return DateTime(fileTime); }
    static constexpr DateTime MinValue() { return DateTime(0); }
    // A local date and time; throws std::out_of_range for a field outside its range.
    // A time skipped by a daylight-saving change resolves as mktime does (usually an hour later).
    static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    constexpr std::int64_t ToFileTime() const { return fileTime_; }

    // Local calendar fields. Month and Day count from 1, DayOfWeek from Sunday = 0,
    // DayOfYear from 1.
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;
    int DayOfYear() const;

    // Local midnight of this instant's day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    // The same local time of day, months later; the day is clamped to the target
    // month's length (Jan 31 + 1 month = Feb 28 or 29). Throws std::out_of_range
    // beyond +-120000 months.
    DateTime AddMonths(int months) const;

    constexpr DateTime operator+(TimeSpan span) const {
        return DateTime(SaturatingAdd(fileTime_, span.Ticks()));
    }
    constexpr DateTime operator-(TimeSpan span) const {
        return DateTime(SaturatingSub(fileTime_, span.Ticks()));
    }
    constexpr TimeSpan operator-(DateTime other) const {
        return TimeSpan(SaturatingSub(fileTime_, other.fileTime_));
    }

    constexpr auto operator<=>(const DateTime&) const = default;

    // Conversions to and from the C library's clock.
    static DateTime FromUnixSeconds(std::time_t seconds, std::int64_t extraTicks = 0);
    std::time_t ToUnixSeconds() const;

private:
    constexpr explicit DateTime(std::int64_t fileTime) : fileTime_(fileTime) {}

    std::tm Local() const;
    std::int64_t SubSecondTicks() const;

    std::int64_t fileTime_ = 0;
};

}  // namespace Engine
