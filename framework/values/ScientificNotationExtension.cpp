#include "framework/values/ScientificNotationExtension.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "framework/common/InvariantNumber.h"
#include "framework/values/Rounding.h"

namespace Game {

namespace {

constexpr std::array<const char*, 4> kStandardPrefix{"K", "M", "B", "T"};
constexpr int kLargePrefixCount = 26;  // "a" to "z"
constexpr int kLastPrefixIndex = 4 + kLargePrefixCount * kLargePrefixCount - 1;

// Whole-number digits are taken from the value rounded to 15 significant
// digits and then to units. Below 10^15 that is done exactly on the integer
// part: the fraction rounds the units up when, cut to the decimals that fit
// in 15 digits, it reaches one half.
constexpr double kFifteenDigits = 1e15;

constexpr std::array<std::uint64_t, 17> kPowersOfTen{1ull,
                                                     10ull,
                                                     100ull,
                                                     1000ull,
                                                     10000ull,
                                                     100000ull,
                                                     1000000ull,
                                                     10000000ull,
                                                     100000000ull,
                                                     1000000000ull,
                                                     10000000000ull,
                                                     100000000000ull,
                                                     1000000000000ull,
                                                     10000000000000ull,
                                                     100000000000000ull,
                                                     1000000000000000ull,
                                                     10000000000000000ull};

// For a whole part of d digits (index d) the fraction keeps 15 - d decimals;
// it rounds the units up from 0.5 less half a unit of its last decimal.
constexpr std::array<double, 16> kRoundUpFrom{0,   0,   0,   0.5 - 0.5e-12, 0.5 - 0.5e-11, 0.5 - 0.5e-10, 0.5 - 0.5e-9,
                                              0.5 - 0.5e-8, 0.5 - 0.5e-7, 0.5 - 0.5e-6, 0.5 - 0.5e-5, 0.5 - 0.5e-4,
                                              0.5 - 0.5e-3, 0.5 - 0.5e-2, 0.5 - 0.5e-1, 0.5};

int DigitCount(std::uint64_t n) {
    int count = 1;
    while (count < 16 && n >= kPowersOfTen[count]) ++count;
    return count;
}

void AppendPrefix(std::string& text, int index) {
    if (index < 4) {
        text += kStandardPrefix[index];
        return;
    }
    const int j = index - 4;
    text.push_back(static_cast<char>('a' + j / kLargePrefixCount));
    text.push_back(static_cast<char>('a' + j % kLargePrefixCount));
}

void AppendWhole(std::string& text, std::uint64_t n) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    text.append(buffer, result.ptr);
}


}  // namespace

bool ScientificNotationExtension::TryGetPrefixByIndex(int index, std::string& prefix) {
    prefix.clear();
    if (index < 0 || index > kLastPrefixIndex) return false;
    AppendPrefix(prefix, index);
    return true;
}

std::string ScientificNotationExtension::ToScnString(double value) {
    std::string text;
    if (value < 0) text.push_back('-');
    const double a = std::fabs(value);
    if (std::isnan(a)) return text + "NaN";
    if (std::isinf(a)) return text + "Infinity";
    // Also catches values so close below 1000 that their logarithm rounds to 3:
    // they show what 999 shows.
    if (a < 1000) {
        AppendWhole(text, static_cast<std::uint64_t>(a));
        return text;
    }

    char digits[24];  // at least the first five significant digits
    int wholeDigits;  // digits of the whole-number part
    if (a < kFifteenDigits) {
        const auto whole = static_cast<std::uint64_t>(a);
        const double fraction = a - static_cast<double>(whole);
        wholeDigits = DigitCount(whole);
        std::uint64_t rounded = whole;
        if (fraction >= kRoundUpFrom[static_cast<std::size_t>(wholeDigits)]) ++rounded;
        // Rounding up into a new leading digit (9,999.6 to 10,000) would show
        // the next magnitude; such values show what their neighbours show.
        if (rounded == kPowersOfTen[static_cast<std::size_t>(wholeDigits)]) rounded = whole;
        std::to_chars(digits, digits + sizeof digits, rounded);
    } else {
        // 15 significant digits, correctly rounded, then zeros.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, 14);
        digits[0] = buffer[0];
        for (int i = 0; i < 14; ++i) digits[i + 1] = buffer[i + 2];
        const char* exponent = buffer + 17;  // after "d.dddddddddddddde"
        int e = 0;
        std::from_chars(exponent + 1, result.ptr, e);  // skip the sign: the exponent is positive here
        wholeDigits = e + 1;
    }

    const int c = wholeDigits % 3;
    const int index = (c != 0 ? 1 : 0) + wholeDigits / 3 - 2;
    const int n = c != 0 ? c : 3;
    text.append(digits, static_cast<std::size_t>(n));
    text.push_back('.');
    text.append(digits + n, 2);
    AppendPrefix(text, index);
    return text;
}

std::string ScientificNotationExtension::ToScnString(int value) { return ToScnString(static_cast<double>(value)); }

std::string ScientificNotationExtension::ToScnString(std::int64_t value) {
    return ToScnString(static_cast<double>(value));
}

std::string ScientificNotationExtension::ToScnString(double value, int digits) {
    // From a thousand up the digits play no part, so they are only checked below it.
    if (std::fabs(value) >= 1000) return ToScnString(value);
    if (digits < 0 || digits > 15) throw std::out_of_range("digits must lie between 0 and 15");
    return Pelm::InvariantNumber::General(RoundHalfEven(value, digits));
}

}  // namespace Game
