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

TEST(InvariantNumberTest, ExponentIsReadFromThisNumberOnly) {
    // A long text first leaves digits in the formatting buffer; a short one must not read them.
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(General(1.2345678901234567e+100, 17), "1.2345678901234567E+100");
        ASSERT_EQ(General(12.35, 15), "12.35");
        ASSERT_EQ(General(12.35f, 7), "12.35");
    }
}

}  // namespace
