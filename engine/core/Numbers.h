// Number conversions without undefined behaviour: every double-to-integer
// conversion in the game goes through SaturatingCast, and integer sums and
// products that could overflow go through the saturating helpers.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Engine {

// Truncates toward zero like a C# cast, but clamps to the type's range; NaN gives 0.
template <class Int>
constexpr Int SaturatingCast(double value) noexcept {
    static_assert(std::is_integral_v<Int>);
    if (std::isnan(value)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    // max() + 1 is a power of two and exact as a double.
    constexpr double hiExclusive = static_cast<double>(std::numeric_limits<Int>::max() / 2 + 1) * 2.0;
    if (value <= lo) return std::numeric_limits<Int>::min();
    if (value >= hiExclusive) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

template <class Int>
constexpr Int SaturatingAdd(Int a, Int b) noexcept {
    Int r{};
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
    return r;
}

template <class Int>
constexpr Int SaturatingSub(Int a, Int b) noexcept {
    Int r{};
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
    return r;
}

template <class Int>
constexpr Int SaturatingMul(Int a, Int b) noexcept {
    Int r{};
    if (__builtin_mul_overflow(a, b, &r))
        return ((a < 0) != (b < 0)) ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
    return r;
}

}  // namespace Engine
