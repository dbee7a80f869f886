// The short number text of every price, stock and rate display: whole units
// below 1000, then three significant digits with two cut (not rounded)
// decimals and a thousands suffix: K, M, B, T, then aa, ab, ... zz.
// Invariant culture: "." for decimals.
#pragma once

#include <cstdint>
#include <string>

namespace Game {

class ScientificNotationExtension {
public:
    static std::string ToScnString(double value);
    static std::string ToScnString(int value);
    static std::string ToScnString(std::int64_t value);
    // Below 1000 the value rounded to digits decimals (ties to even) in the
    // general format; from 1000 on the short form, digits ignored. digits must
    // lie in 0..15 (std::out_of_range otherwise).
    static std::string ToScnString(double value, int digits);

    // The suffix of thousands group index (0 is K); false past zz or below 0.
    [[nodiscard]] static bool TryGetPrefixByIndex(int index, std::string& prefix);
};

}  // namespace Game
