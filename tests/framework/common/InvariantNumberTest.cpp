#include "framework/common/InvariantNumber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Pelm::InvariantNumber::General;

TEST(InvariantNumberTest, GeneralFormLikeTheFrameworkPrints) {
    struct Case {
        double value;
        int precision;
        const char* expected;
    };
    const Case cases[] = {
        {12.35, 15, "12.35"},   {0.0001, 15, "0.0001"}, {0.00001, 15, "1E-05"},    {1e15, 15, "1E+15"},
        {123456, 15, "123456"}, {-2.5, 15, "-2.5"},     {1.5e100, 15, "1.5E+100"}, {0, 15, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(General(c.value, c.precision), c.expected) << c.value;
}

TEST(InvariantNumberTest, WholeNumbersNearAndPastTheExactRangeAndThePrecision) {
    struct Case {
        double value;
        int precision;
        const char* expected;
    };
    const Case cases[] = {
        {123456789012345, 15, "123456789012345"},
        {1234567890123456, 15, "1.234567890123456E+15"},  // the whole part longer than the precision
        {1234567890123456, 16, "1234567890123456"},
        {9007199254740993.0, 17, "9007199254740992"},
        {1e16, 17, "10000000000000000"},       // past 2^53: zeros, not the exact digits
        {3.0e20, 21, "300000000000000000000"},
        {-0.0, 15, "-0"},
        {0.001, 15, "0.001"},
        {1.5e-5, 15, "1.5E-05"},
        {100, 2, "1E+02"},
        {100, 3, "100"},
    };
    for (const Case& c : cases) EXPECT_EQ(General(c.value, c.precision), c.expected) << c.value;
    // Floats: past 2^24 the general form writes zeros where fixed notation would write exact digits.
    EXPECT_EQ(General(3.71535223e12f, 15), "3715352200000");
    EXPECT_EQ(General(16777215.0f, 8), "16777215");
    EXPECT_EQ(General(125892544.0f, 9), "125892540");
}

TEST(InvariantNumberTest, ExponentIsReadFromThisNumberOnly) {
    // A long text first leaves digits in the formatting buffer; a short one must not read them.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(General(1.2345678901234567e+100, 17), "1.2345678901234567E+100");
        ASSERT_EQ(General(12.35, 15), "12.35");
        ASSERT_EQ(General(12.35f, 7), "12.35");
    }
}

}  // namespace
