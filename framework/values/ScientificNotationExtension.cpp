#include "framework/values/ScientificNotationExtension.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

// Digits of n, counted up to 16: from the bit length, then one comparison.
int DigitCount(std::uint64_t n) {
    const int estimate = static_cast<int>((std::bit_width(n | 1) * 1233) >> 12);  // log10(2) is about 1233 / 4096
    if (estimate >= 16) return 16;
    const int count = estimate + ((n | 1) >= kPowersOfTen[static_cast<std::size_t>(estimate)] ? 1 : 0);
    return count < 16 ? count : 16;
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

char* WritePrefix(char* o, int index) {
    if (index < 4) {
        *o++ = kStandardPrefix[index][0];
        return o;
    }
    const int j = index - 4;
    *o++ = static_cast<char>('a' + j / kLargePrefixCount);
    *o++ = static_cast<char>('a' + j % kLargePrefixCount);
    return o;
}

// The short form from the leading digits (at least five) of a whole part of wholeDigits digits.
char* WriteShort(char* o, const char* digits, int wholeDigits) {
    const int c = wholeDigits % 3;
    const int index = (c != 0 ? 1 : 0) + wholeDigits / 3 - 2;
    const int n = c != 0 ? c : 3;
    std::memcpy(o, digits, static_cast<std::size_t>(n));
    o += n;
    *o++ = '.';
    o[0] = digits[n];
    o[1] = digits[n + 1];
    return WritePrefix(o + 2, index);
}

}  // namespace

bool ScientificNotationExtension::TryGetPrefixByIndex(int index, std::string& prefix) {
    prefix.clear();
    if (index < 0 || index > kLastPrefixIndex) return false;
    AppendPrefix(prefix, index);
    return true;
}

std::string ScientificNotationExtension::ToScnString(double value) {
    char text[32];  // "-999.99zz" at most
    char* o = text;
    if (value < 0) *o++ = '-';
    const double a = std::fabs(value);
    if (std::isnan(a)) return std::string(text, o) + "NaN";
    if (std::isinf(a)) return std::string(text, o) + "Infinity";
    // Also catches values so close below 1000 that their logarithm rounds to 3:
    // they show what 999 shows.
    if (a < 1000) return std::string(text, std::to_chars(o, text + sizeof text, static_cast<std::uint64_t>(a)).ptr);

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
    return std::string(text, WriteShort(o, digits, wholeDigits));
}

std::string ScientificNotationExtension::ToScnString(int value) { return ToScnString(static_cast<std::int64_t>(value)); }

std::string ScientificNotationExtension::ToScnString(std::int64_t value) {
    // Below a thousand the number is its own text.
    char text[32];
    if (value > -1000 && value < 1000) return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
    // Below 10^15 the whole number is its own digits: what the double path
    // gives, without it.
    const std::uint64_t a = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (a >= kPowersOfTen[15]) return ToScnString(static_cast<double>(value));
    char* o = text;
    if (value < 0) *o++ = '-';
    char digits[24];
    const char* const end = std::to_chars(digits, digits + sizeof digits, a).ptr;
    return std::string(text, WriteShort(o, digits, static_cast<int>(end - digits)));
}

std::string ScientificNotationExtension::ToScnString(double value, int digits) {
    // From a thousand up the digits play no part, so they are only checked below it.
    if (std::fabs(value) >= 1000) return ToScnString(value);
    if (digits < 0 || digits > 15) throw std::out_of_range("digits must lie between 0 and 15");
    return Pelm::InvariantNumber::General(RoundHalfEven(value, digits));
}

}  // namespace Game
