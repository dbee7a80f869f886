// Unit conversions and text parsing helpers. Number text uses the invariant
// culture: "." for decimals, "," for groups.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "framework/common/EnumNames.h"

namespace Pelm::ConversionExtension {

double FromSecondsToMinutes(int seconds);
double FromSecondsToHours(int seconds);
// Computed in 64 bits, so large inputs give the true number of seconds.
double FromMinutesToSeconds(int minutes);
double FromHoursToSeconds(int hours);

// "x;y" with integer parts; throws std::invalid_argument on a malformed text
// and std::out_of_range on a number outside the int range.
Engine::Vector2 ToVector2(std::string_view text);
Engine::Vector2Int ToVector2Int(std::string_view text);

// Throws std::invalid_argument when the text is not a number.
double ToDouble(std::string_view text);

// Fraction to percent, for texts.
double ToPercent(double value);

// The first value of T named exactly by the text; the default value of T when
// none matches or the text is missing. Never fails.
template <class T>
T ToEnum(std::optional<std::string_view> value) {
    if (!value) return T{};
    return FindEnumByName<T>(*value).value_or(T{});
}

}  // namespace Pelm::ConversionExtension
