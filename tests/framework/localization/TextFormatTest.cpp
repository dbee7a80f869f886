/*
 * Checks the two text helpers through tables of input and expected output: one fills numbered
 * placeholders with ready-made strings, the other writes numbers the same way whatever the
 * device's culture. Neither needs the engine or a loaded language.
 */
#include "framework/localization/TextFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using Pelm::Localizations::FormatText;
using Pelm::Localizations::NumberText;

namespace {

TEST(TextFormatTest, FillsPlaceholders) {
    // Arguments arrive as strings. That is why "{0:N0}" leaves "12" as it is, while a width still
    // applies: "{0,4}" pads "ab" on the left to four characters and "{0,-4}" on the right.
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"{0} gold", {"5"}, "5 gold"},
        {"{1} then {0}, {1} again", {"a", "b"}, "b then a, b again"},
        {"no placeholders", {"x"}, "no placeholders"},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"[{0,4}] [{0,-4}]", {"ab"}, "[  ab] [ab  ]"},
        {"{0:N0} left", {"12"}, "12 left"},
        {"<color=#FF0000>{0}</color>", {"7"}, "<color=#FF0000>7</color>"},
        {"", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatText(c.format, c.args), c.expected) << c.format;
}

TEST(TextFormatTest, BrokenFormatsAndMissingArgumentsThrow) {
    // One argument is passed, so "{0}" would be the only valid index and "{1}" is already out of
    // range. The long run of digits does not fit an integer and must give the same exception type
    // as the other cases.
    for (const char* format : {"{0", "{a}", "}", "{1}", "{0,1000000}", "{-1}", "{0:x{", "{99999999999999999999}"})
        EXPECT_THROW(FormatText(format, {"one"}), std::invalid_argument) << format;
}

TEST(TextFormatTest, NumbersAreWrittenInTheInvariantCulture) {
    EXPECT_EQ(NumberText(std::int64_t{0}), "0");
    EXPECT_EQ(NumberText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    struct Case {
        double value;
        const char* expected;
    };
    // The pairs sit on both sides of the switch to exponent form: 0.0001 is written out but
    // 0.00001 is not, and fifteen digits are written out while 1e15 is not.
    const Case doubles[] = {{0, "0"}, {2, "2"}, {-2.5, "-2.5"}, {0.1, "0.1"}, {1234567.125, "1234567.125"},
                            {1e15, "1E+15"}, {123456789012345, "123456789012345"}, {0.0001, "0.0001"},
                            {0.00001, "1E-05"}, {1.5e-7, "1.5E-07"}};
    for (const Case& c : doubles) EXPECT_EQ(NumberText(c.value), c.expected) << c.value;
    EXPECT_EQ(NumberText(0.1f), "0.1");
    EXPECT_EQ(NumberText(1234567.0f), "1234567");
    // Floats change to exponent form much earlier than doubles: 1234567 is still written out, 1e7
    // is not.
    EXPECT_EQ(NumberText(1e7f), "1E+07");
    EXPECT_EQ(NumberText(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberText(-std::numeric_limits<double>::infinity()), "-Infinity");
}

}  // namespace
