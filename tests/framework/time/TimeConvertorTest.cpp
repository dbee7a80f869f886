/*
 * Checks how seconds are turned into text in each listed format, with unit names taken from the
 * current language. The fixture writes two small language files, initialises the settings and
 * creates the localization before TimeConvertor's static functions are called. The cases pin down
 * rounding, padding, negative times and the clamping of values too large for an integer; the last
 * test covers the division that splits seconds into units.
 */
#include "framework/time/TimeConvertor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "framework/localization/LocalizationFixture.h"
#include "framework/settings/GameSettingsData.h"

using Pelm::Time::TimeConvertor;
using Pelm::Time::TimeFormat;

namespace {

class TimeConvertorTest : public IsleTest::LocalizationTest {
protected:
    // Unit texts that read like the format descriptions.
    void WithUnits(const char* name, const char* d, const char* h, const char* m, const char* s) {
        // The texts go into the JSON as they are, so they must not contain quotes or backslashes.
        WriteLanguage(name, std::string(R"({"Values":[{"Key":"short.day","Value":")") + d +
                                R"("},{"Key":"short.hour","Value":")" + h + R"("},{"Key":"short.minute","Value":")" +
                                m + R"("},{"Key":"short.second","Value":")" + s + R"("}]})");
    }
    // The order matters: the base fixture and the switch to own assets come before the language
    // files are written, and the localization is created last, when files and settings are in
    // place.
    void SetUp() override {
        LocalizationTest::SetUp();
        UseOwnAssets();
        WithUnits("English", "D", "H", "M", "S");
        WithUnits("German", "T", "Std", "Min", "Sek");
        CreateSettings()->Init(Pelm::Settings::GameSettingsData{});
        localization = CreateLocalization<Pelm::Localizations::DefaultLanguageDeterminant>();
    }
    Localization* localization = nullptr;
};

TEST_F(TimeConvertorTest, EveryFormat) {
    struct Case {
        double seconds;
        TimeFormat format;
        const char* expected;
    };
    // Formats with two or three values start at the largest unit needed and cut off the rest:
    // 93784 s is 1 day, 2 h, 3 min and 4 s, and three values drop the 4 s. Hours, minutes and
    // seconds are padded to two digits there, days are not. Formats limited to hours and minutes
    // fold days into hours, so the same value gives 26. With 32-bit seconds, 1e12 is clamped to
    // 2147483647, which is 596523 h and 14 min.
    const Case cases[] = {
        {90, TimeFormat::OnlyMinutes, "2"},  // 1.5 rounds to even
        {150, TimeFormat::OnlyMinutes, "2"},
        {30, TimeFormat::OnlyMinutes, "0"},
        {210, TimeFormat::OnlyMinutes, "4"},
        {3725, static_cast<TimeFormat>(77), "62"},  // an unlisted value reads as OnlyMinutes

        {3725, TimeFormat::TwoValuesWithText, "01H : 02M"},
        {90000, TimeFormat::TwoValuesWithText, "1D : 01H"},
        {59, TimeFormat::TwoValuesWithText, "00M : 59S"},
        {59.9, TimeFormat::TwoValuesWithText, "00M : 59S"},
        {1'000'000, TimeFormat::TwoValuesWithText, "11D : 13H"},
        {-65, TimeFormat::TwoValuesWithText, "-01M : -05S"},

        {3600, TimeFormat::ThreeValuesWithText, "01H : 00M : 00S"},
        {93784, TimeFormat::ThreeValuesWithText, "1D : 02H : 03M"},
        {61, TimeFormat::ThreeValuesWithText, "00H : 01M : 01S"},

        {150, TimeFormat::MinutesWithText, "2M"},
        {0, TimeFormat::MinutesWithText, "0M"},

        {59.5, TimeFormat::UpToTwoValuesWithText, "59.5S"},
        {12.346, TimeFormat::UpToTwoValuesWithText, "12.35S"},
        {0, TimeFormat::UpToTwoValuesWithText, "0S"},
        {61, TimeFormat::UpToTwoValuesWithText, "01M : 01S"},
        {90000, TimeFormat::UpToTwoValuesWithText, "1D : 01H"},

        {93784, TimeFormat::OnlyHoursMinutes, "26:03"},
        {59, TimeFormat::OnlyHoursMinutes, "00:00"},
        {360000, TimeFormat::OnlyHoursMinutes, "100:00"},

        {93784, TimeFormat::HoursMinutesWithText, "26H : 03M"},
        {1e12, TimeFormat::HoursMinutesWithText, "596523H : 14M"},  // 32-bit seconds

        {93784, TimeFormat::OneValueWithText, "1D"},
        {7200, TimeFormat::OneValueWithText, "2H"},
        {125, TimeFormat::OneValueWithText, "2M"},
        {0, TimeFormat::OneValueWithText, "0S"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeConvertor::ToString(c.seconds, c.format), c.expected)
            << c.seconds << " s as " << static_cast<int>(c.format);
}

TEST_F(TimeConvertorTest, HugeAndInvalidSecondsSaturate) {
    // Clamped to the largest 64-bit integer, 9223372036854775807 s, which holds 106751991167300
    // whole days.
    EXPECT_EQ(TimeConvertor::ToString(1e300, TimeFormat::OneValueWithText), "106751991167300D");
    // Not a number counts as zero seconds.
    EXPECT_EQ(TimeConvertor::ToString(std::numeric_limits<double>::quiet_NaN(), TimeFormat::TwoValuesWithText),
              "00M : 00S");
    // This format clamps at 64 bits, unlike the one with hour and minute texts. Both parts carry
    // the minus sign, as in -65 s above.
    EXPECT_EQ(TimeConvertor::ToString(-1e300, TimeFormat::OnlyHoursMinutes), "-2562047788015215:-30");
}

// The fraction of 3725.7 is dropped. 1e12 is clamped to 2147483647 s: 24855 days leave 11647 s,
// which is 3 whole hours.
TEST_F(TimeConvertorTest, GetStringTimeIsTwoValuesOver32Bits) {
    EXPECT_EQ(TimeConvertor::GetStringTime(3725.7), "01H : 02M");
    EXPECT_EQ(TimeConvertor::GetStringTime(1e12), "24855D : 03H");
}

TEST_F(TimeConvertorTest, TheUnitsFollowTheLanguage) {
    EXPECT_EQ(TimeConvertor::ToString(90000, TimeFormat::TwoValuesWithText), "1D : 01H");
    // Nothing but the language changes between the calls, so the unit texts must be looked up anew
    // and not kept from the first call.
    localization->SetLanguage(15);
    EXPECT_EQ(TimeConvertor::ToString(90000, TimeFormat::TwoValuesWithText), "1T : 01Std");
    EXPECT_EQ(TimeConvertor::ToString(59, TimeFormat::TwoValuesWithText), "00Min : 59Sek");
}

// The function returns the whole units and leaves the rest in its second argument, so calls can be
// chained from large units to small: 3725 gives 1 h and leaves 125, which gives 2 min and leaves
// 5. Negative values are cut toward zero, so -125 gives -2 and leaves -5.
TEST_F(TimeConvertorTest, IntegerNumberUnitsSplitTheRemainder) {
    std::int64_t remainder = 3725;
    EXPECT_EQ(TimeConvertor::GetIntegerNumberUnits(3600, remainder), 1);
    EXPECT_EQ(remainder, 125);
    EXPECT_EQ(TimeConvertor::GetIntegerNumberUnits(60, remainder), 2);
    EXPECT_EQ(remainder, 5);
    remainder = -125;
    EXPECT_EQ(TimeConvertor::GetIntegerNumberUnits(60, remainder), -2);
    EXPECT_EQ(remainder, -5);

    // A unit of zero is refused before the remainder is touched, as the next check shows.
    EXPECT_THROW(TimeConvertor::GetIntegerNumberUnits(0, remainder), std::domain_error);
    EXPECT_EQ(remainder, -5);
    // The smallest 64-bit value divided by -1 has no 64-bit result, and in C++ the plain division
    // would be undefined, so it is reported as an overflow.
    remainder = std::numeric_limits<std::int64_t>::min();
    EXPECT_THROW(TimeConvertor::GetIntegerNumberUnits(-1, remainder), std::overflow_error);
}

}  // namespace
