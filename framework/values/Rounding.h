// Decimal rounding with ties to even, as capacities and number texts need it.
#pragma once

#include <cmath>

namespace Game {

// Scales, rounds to a whole number (ties to even) and scales back. Values
// this large have no decimals left to round and are returned as they are.
inline double RoundHalfEven(double value, int decimals) {
    if (!(std::fabs(value) < 1e16)) return value;
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

}  // namespace Game
