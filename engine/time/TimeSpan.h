// A signed duration in ticks of 100 ns. Arithmetic saturates instead of overflowing.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

#include "engine/core/Numbers.h"

namespace Engine {

// Holds a length of time as one signed 64-bit tick count, from which the totals, components and
// comparisons are all computed. The From functions meet in FromUnits, which does the scaling,
// rounding and saturating in one place. The Total functions give the whole span in one unit as a
// fraction, while Days, Hours, Minutes and Seconds split it into parts that add up to the span
// without its fraction of a second.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // Rounded to the nearest tick; NaN gives zero, out-of-range values saturate.
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    // A double holds integers exactly up to 2^53, so spans beyond about 28 years can lose single
    // ticks here.
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

    // Components of the span, each truncated toward zero and carrying its sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // For a span of -90 minutes, Days gives 0, Hours -1 and Minutes -30.
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(SaturatingAdd(ticks_, o.ticks_)); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(SaturatingSub(ticks_, o.ticks_)); }
    // Plain negation would overflow for the lowest 64-bit value, which has no positive
    // counterpart.
    constexpr TimeSpan operator-() const { return TimeSpan(SaturatingSub<std::int64_t>(0, ticks_)); }
    constexpr TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    constexpr TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // The product is formed as a double, so a huge value cannot overflow before the cast limits
    // it.
    static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
        return TimeSpan(SaturatingCast<std::int64_t>(std::round(value * static_cast<double>(ticksPerUnit))));
    }

    std::int64_t ticks_ = 0;
};

}  // namespace Engine
