/*
 * Turns a number of seconds into duration text. ToString saturates the value to a 64-bit integer,
 * splits it into days, hours, minutes and seconds, and lets the format choose which parts to
 * print; the minutes-only forms round the original double instead. The unit suffixes sit in one
 * shared slot that is filled at first use and emptied by ResetForTests. GetIntegerNumberUnits
 * stands apart and does whole-number division of a time by a cycle length.
 */
#include "framework/time/TimeConvertor.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/Numbers.h"
#include "engine/core/Resets.h"
#include "framework/localization/LocalizedValue.h"
#include "framework/localization/TextFormat.h"
#include "framework/values/ScientificNotationExtension.h"

namespace Pelm::Time {

namespace {

using Pelm::Localizations::LocalizedValue;

struct Units {
    LocalizedValue day{"short.day"};
    LocalizedValue hour{"short.hour"};
    LocalizedValue minute{"short.minute"};
    LocalizedValue second{"short.second"};
};

std::unique_ptr<Units>& UnitsSlot() {
    static std::unique_ptr<Units> units;
    return units;
}

const Units& TheUnits() {
    auto& units = UnitsSlot();
    if (!units) units = std::make_unique<Units>();
    return *units;
}

// At least two digits; the sign goes in front of the padding ("-05").
std::string D2(std::int64_t value) {
    const bool negative = value < 0;
    // Through unsigned, so the most negative value has a magnitude too.
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return negative ? "-" + digits : digits;
}

std::string Plain(std::int64_t value) { return std::to_string(value); }

double RoundHalfEven(double value) {
    const double rounded = std::round(value);
    // std::round takes halves away from zero, so exact halves go through the half value, which is
    // then never a tie itself: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return rounded;
}

struct Parts {
    std::int64_t d, h, m, x;
};

// 93784 splits into 1 day, 2 hours, 3 minutes and 4 seconds. Division truncates toward zero, so
// for a negative input each part is negative or zero.
Parts Split(std::int64_t s) { return {s / 86400, s % 86400 / 3600, s % 3600 / 60, s % 60}; }

// Starts at the largest nonzero unit among days and hours, else at minutes, and cuts off the rest
// without rounding: 93784 shows 1 day and 02 hours, 3599 shows 59 minutes and 59 seconds.
std::string TwoValues(std::int64_t s, const Units& u) {
    const Parts p = Split(s);
    if (p.d != 0) return Plain(p.d) + u.day.Value() + " : " + D2(p.h) + u.hour.Value();
    if (p.h != 0) return D2(p.h) + u.hour.Value() + " : " + D2(p.m) + u.minute.Value();
    return D2(p.m) + u.minute.Value() + " : " + D2(p.x) + u.second.Value();
}

// Rounds where the other formats truncate: 90 seconds is 1.5 minutes and becomes 2, while 150
// seconds is 2.5 and also becomes 2.
std::string OnlyMinutes(double seconds) { return Localizations::NumberText(RoundHalfEven(seconds / 60)); }

}  // namespace

std::string TimeConvertor::ToString(double seconds, TimeFormat type) {
    const Units& u = TheUnits();
    const std::int64_t s = Engine::SaturatingCast<std::int64_t>(seconds);
    const Parts p = Split(s);
    switch (type) {
        case TimeFormat::TwoValuesWithText:
            return TwoValues(s, u);
        case TimeFormat::ThreeValuesWithText:
            if (p.d != 0)
                return Plain(p.d) + u.day.Value() + " : " + D2(p.h) + u.hour.Value() + " : " + D2(p.m) +
                       u.minute.Value();
            return D2(p.h) + u.hour.Value() + " : " + D2(p.m) + u.minute.Value() + " : " + D2(p.x) +
                   u.second.Value();
        case TimeFormat::MinutesWithText:
            return OnlyMinutes(seconds) + u.minute.Value();
        case TimeFormat::UpToTwoValuesWithText:
            if (p.d != 0 || p.h != 0 || p.m != 0) return TwoValues(s, u);
            // Takes the original double, not s, so the fraction of a second survives. The test
            // above uses the truncated value: 59.9 still lands here, 60 does not.
            return Game::ScientificNotationExtension::ToScnString(seconds, 2) + u.second.Value();
        case TimeFormat::OnlyHoursMinutes:
            // Hours come from the whole span, not from p.h, so days fold into them: 93784 gives 26
            // hours and 3 minutes.
            return D2(s / 3600) + ":" + D2(p.m);
        case TimeFormat::HoursMinutesWithText: {
            // Narrowed to the 32-bit range first, so longer spans stop at 2147483647 seconds,
            // shown as 596523 hours and 14 minutes.
            const std::int64_t s32 = Engine::SaturatingCast<std::int32_t>(seconds);
            return D2(s32 / 3600) + u.hour.Value() + " : " + D2(s32 % 3600 / 60) + u.minute.Value();
        }
        case TimeFormat::OneValueWithText:
            if (p.d != 0) return Plain(p.d) + u.day.Value();
            if (p.h != 0) return Plain(p.h) + u.hour.Value();
            if (p.m != 0) return Plain(p.m) + u.minute.Value();
            return Plain(p.x) + u.second.Value();
        case TimeFormat::OnlyMinutes:
        default:
            return OnlyMinutes(seconds);
    }
}

std::string TimeConvertor::GetStringTime(double seconds) {
    return TwoValues(Engine::SaturatingCast<std::int32_t>(seconds), TheUnits());
}

std::int64_t TimeConvertor::GetIntegerNumberUnits(int cycle, std::int64_t& remainderSeconds) {
    if (cycle == 0) throw std::domain_error("Attempted to divide by zero.");
    // This one quotient, 2^63, does not fit in 64 bits, and the division would be undefined. Both
    // checks come before any write, so a throw leaves remainderSeconds as it was.
    if (cycle == -1 && remainderSeconds == std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("Arithmetic operation resulted in an overflow.");
    // The quotient is taken before the remainder overwrites its input: 100 seconds with a cycle of
    // 30 returns 3 and leaves 10.
    const std::int64_t units = remainderSeconds / cycle;
    remainderSeconds %= cycle;
    return units;
}

void TimeConvertor::ResetForTests() { UnitsSlot().reset(); }

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Services, &TimeConvertor::ResetForTests);
}  // namespace

}  // namespace Pelm::Time
