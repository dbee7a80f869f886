/*
 * Checks the short text form of large numbers, such as 12345 as "12.34K". From 1000 up, a number
 * is rounded to whole units, scaled by thousands and cut to two decimals, followed by a prefix.
 * Below 1000 the fraction is dropped, unless the caller asks for a number of digits, in which case
 * it is rounded. The tables pin down the borders between magnitudes, the agreement of the integer
 * and double overloads, and the order of the prefixes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/values/ScientificNotationExtension.h"

using Game::ScientificNotationExtension;

namespace {
struct TextCase {
    double value;
    const char* text;
};
}  // namespace

TEST(ScientificNotationExtensionTest, WorkedTable) {
    // Decimals are cut, not rounded: 12345 is 12.345 thousands and shows 12.34K. After T come
    // two-letter prefixes: 1e15 starts aa and 1e18 starts ab. The largest double is about 179.76 x
    // 10^306, which lands on dt.
    const std::vector<TextCase> cases{
        {0, "0"},
        {5.7, "5"},
        {999, "999"},
        {999.99, "999"},
        {1000, "1.00K"},
        {1234, "1.23K"},
        {9999, "9.99K"},
        {12345, "12.34K"},
        {123456, "123.45K"},
        {999999, "999.99K"},
        {1234567, "1.23M"},
        {1e9, "1.00B"},
        {1e12, "1.00T"},
        {1e15, "1.00aa"},
        {2.5e16, "25.00aa"},
        {1e18, "1.00ab"},
        {1e93, "1.00ba"},
        {std::numeric_limits<double>::max(), "179.76dt"},
        {-5.5, "-5"},
        {-1234, "-1.23K"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScientificNotationExtension::ToScnString(c.value), c.text) << c.value;
}

TEST(ScientificNotationExtensionTest, DecimalsAreCutAndUnitsRoundedWithinTheSameMagnitude) {
    // Two steps act in turn: 1239.5 first becomes 1240 and then shows 1.24K, while 1234.4 becomes
    // 1234 and shows 1.23K.
    const std::vector<TextCase> cases{
        {1234.4, "1.23K"},
        {1239.5, "1.24K"},  // the units round up before the digits are cut
        {12349.5, "12.35K"},
        {12349.4, "12.34K"},
        {1999999.6, "2.00M"},  // carries inside the magnitude: fine
        {123456789012345.0, "123.45T"},
        {999999999999999.0, "999.99T"},
        {1e21, "1.00ac"},
        {1e23, "100.00ac"},  // the nearest double lies below 10^23 but rounds to it in 15 digits
        {-2.5e16, "-25.00aa"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScientificNotationExtension::ToScnString(c.value), c.text) << c.value;
}

TEST(ScientificNotationExtensionTest, JustBelowAPowerOfTenShowsItsNeighboursMagnitude) {
    // Rounding to units must not add a digit. 9999.6 would become 10000, one digit longer, so it
    // shows 9.99K instead of 10.00K; likewise 999999.5 stays in K instead of turning into 1.00M.
    const std::vector<TextCase> cases{
        {9999.6, "9.99K"},
        {999999.5, "999.99K"},
        {99999.9, "99.99K"},
        {999999999.7, "999.99M"},
        {999999999999999.5, "999.99T"},
        {std::nextafter(1000.0, 0.0), "999"},
        {-9999.6, "-9.99K"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScientificNotationExtension::ToScnString(c.value), c.text) << c.value;
}

TEST(ScientificNotationExtensionTest, IntegerOverloadsAndOddValues) {
    EXPECT_EQ(ScientificNotationExtension::ToScnString(12345), "12.34K");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(std::int64_t{-1'000'000}), "-1.00M");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(std::numeric_limits<std::int64_t>::max()), "9.22ab");
    // The fraction is dropped but the sign stays, so the result is a negative zero.
    EXPECT_EQ(ScientificNotationExtension::ToScnString(-0.5), "-0");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(std::nan("")), "NaN");
}

TEST(ScientificNotationExtensionTest, WholeNumbersShowWhatTheirDoublesShow) {
    // The extremes of the range are listed by hand; the largest one has no exact double, yet both
    // overloads must still give the same text.
    const std::int64_t values[] = {0,
                                   -1,
                                   999,
                                   -999,
                                   1000,
                                   -1000,
                                   9999,
                                   10000,
                                   123456,
                                   999999999999999,
                                   1000000000000000,
                                   -1000000000000001,
                                   std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min()};
    for (const std::int64_t v : values)
        EXPECT_EQ(ScientificNotationExtension::ToScnString(v),
                  ScientificNotationExtension::ToScnString(static_cast<double>(v)))
            << v;
    // The steps grow about sevenfold, giving varied digits at every magnitude. Since v stays below
    // 10^18, v * 7 + 3 is below about 7 x 10^18 and fits in 64 bits.
    for (std::int64_t v = 1; v < 1'000'000'000'000'000'000; v = v * 7 + 3) {
        ASSERT_EQ(ScientificNotationExtension::ToScnString(v), ScientificNotationExtension::ToScnString(static_cast<double>(v)))
            << v;
        ASSERT_EQ(ScientificNotationExtension::ToScnString(-v), ScientificNotationExtension::ToScnString(static_cast<double>(-v)))
            << v;
    }
}

TEST(ScientificNotationExtensionTest, WithDigitsBelowAThousand) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // Ties go to the even digit: 12.5 gives 12, 13.5 gives 14 and 0.125 gives 0.12. Trailing zeros
    // are left out, so 7 with 3 digits is "7". 999.996 rounds up to 1000 but gets no K, because
    // the value itself is below 1000. 0.00001 switches to exponent form, 0.0001 does not.
    const std::vector<Case> cases{
        {12.5, 0, "12"},      {13.5, 0, "14"},    {999.996, 2, "1000"}, {12345, 2, "12.34K"},
        {3.14159, 2, "3.14"}, {-2.5, 0, "-2"},    {0.125, 2, "0.12"},   {0.1, 1, "0.1"},
        {0.00001, 5, "1E-05"}, {0.0001, 4, "0.0001"}, {-0.4, 0, "-0"},   {7, 3, "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScientificNotationExtension::ToScnString(c.value, c.digits), c.text) << c.value << ", " << c.digits;
    // Below 1000 the digit count is used, so 16 and -1 are refused with an exception.
    EXPECT_THROW(ScientificNotationExtension::ToScnString(1.5, 16), std::out_of_range);
    EXPECT_THROW(ScientificNotationExtension::ToScnString(1.5, -1), std::out_of_range);
    EXPECT_EQ(ScientificNotationExtension::ToScnString(12345, 16), "12.34K");  // digits ignored from 1000 up
}

TEST(ScientificNotationExtensionTest, PrefixesByIndex) {
    struct Case {
        int index;
        const char* prefix;
    };
    // Indexes 0 to 3 are the single letters; from 4 on, index - 4 is written as two base-26
    // letters with a as 0. For 101 that is 97 = 3 x 26 + 19, so d and t. The last one is 4 + 26 x
    // 26 - 1 = 679.
    for (const auto& c : std::vector<Case>{{0, "K"}, {3, "T"}, {4, "aa"}, {5, "ab"}, {29, "az"}, {30, "ba"}, {101, "dt"}, {679, "zz"}}) {
        std::string prefix;
        EXPECT_TRUE(ScientificNotationExtension::TryGetPrefixByIndex(c.index, prefix));
        EXPECT_EQ(prefix, c.prefix) << c.index;
    }
    // Starts out filled, so finding it empty at the end shows that a failed lookup clears the
    // output instead of leaving the old text.
    std::string prefix = "x";
    EXPECT_FALSE(ScientificNotationExtension::TryGetPrefixByIndex(680, prefix));
    EXPECT_FALSE(ScientificNotationExtension::TryGetPrefixByIndex(-1, prefix));
    EXPECT_TRUE(prefix.empty());
}
