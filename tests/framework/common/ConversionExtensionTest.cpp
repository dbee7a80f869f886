/*
 * Covers conversions between time units and from text to vectors, doubles, percentages and enum
 * values. Malformed numeric text throws, while an unknown enum name falls back to None. The enum
 * cases use a small local enum whose names are supplied by a specialization of EnumNames.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "framework/common/ConversionExtension.h"
#include "framework/common/EnumNames.h"
#include "framework/common/Enums.h"

namespace ce = Pelm::ConversionExtension;

namespace {
// GoldBar begins with Gold, so a lookup that compared just the beginning of a name would confuse
// the two.
enum class Coin { None, Gold, Gems, GoldBar };
}  // namespace

// The specialization has to stand before the first conversion to Coin, since the lookup template
// would otherwise be instantiated without it.
template <>
struct Pelm::EnumNames<Coin> {
    static constexpr std::array<std::pair<std::string_view, Coin>, 4> Entries{
        {{"None", Coin::None}, {"Gold", Coin::Gold}, {"Gems", Coin::Gems}, {"GoldBar", Coin::GoldBar}}};
};

TEST(ConversionExtensionTest, TimeUnits) {
    EXPECT_DOUBLE_EQ(ce::FromSecondsToMinutes(90), 1.5);
    EXPECT_DOUBLE_EQ(ce::FromSecondsToHours(5400), 1.5);
    EXPECT_EQ(ce::FromMinutesToSeconds(3), 180.0);
    EXPECT_EQ(ce::FromHoursToSeconds(2), 7200.0);
    // Large inputs give the true product, not a wrapped one.
    EXPECT_EQ(ce::FromMinutesToSeconds(50'000'000), 3'000'000'000.0);
    // The result lies below the int minimum of -2,147,483,648, so the product has to be formed as
    // a double.
    EXPECT_EQ(ce::FromHoursToSeconds(-1'000'000), -3'600'000'000.0);
}

TEST(ConversionExtensionTest, ToVector2ReadsTheFirstTwoParts) {
    struct Case {
        std::string text;
        Engine::Vector2Int expected;
    };
    // Spaces around a part and a leading plus are accepted, and a third part is ignored.
    for (const auto& c : {Case{"3;4", {3, 4}}, Case{"-2;+7", {-2, 7}}, Case{" 10 ; 20 ", {10, 20}},
                          Case{"1;2;3", {1, 2}}}) {
        EXPECT_EQ(ce::ToVector2Int(c.text), c.expected) << c.text;
        const Engine::Vector2 v = ce::ToVector2(c.text);
        EXPECT_EQ(v, Engine::Vector2(static_cast<float>(c.expected.x), static_cast<float>(c.expected.y))) << c.text;
    }
}

TEST(ConversionExtensionTest, ToVector2RejectsMalformedText) {
    // An empty part is as wrong as a missing one. The fraction in "1.5;2" fails for ToVector2 too,
    // so the float version also takes whole numbers.
    for (const std::string text : {"", "5", "a;1", "1;", "1.5;2", ";"}) {
        EXPECT_THROW(ce::ToVector2(text), std::invalid_argument) << text;
        EXPECT_THROW(ce::ToVector2Int(text), std::invalid_argument) << text;
    }
    // The text is well formed but exceeds the int range, which is reported by a different
    // exception type.
    EXPECT_THROW(ce::ToVector2Int("1;99999999999"), std::out_of_range);
}

TEST(ConversionExtensionTest, ToDoubleUsesInvariantCulture) {
    EXPECT_EQ(ce::ToDouble("1.5"), 1.5);
    EXPECT_EQ(ce::ToDouble("-0.25"), -0.25);
    // The comma is a group separator and is skipped; the point marks the decimals whatever the
    // machine's locale.
    EXPECT_EQ(ce::ToDouble("1,234.5"), 1234.5);
    EXPECT_EQ(ce::ToDouble(" 2e3 "), 2000.0);
    for (const std::string text : {"", "abc", "1.5x", "1;2"}) EXPECT_THROW(ce::ToDouble(text), std::invalid_argument) << text;
}

TEST(ConversionExtensionTest, ToPercent) { EXPECT_DOUBLE_EQ(ce::ToPercent(0.15), 15.0); }

TEST(ConversionExtensionTest, ToEnumMatchesNamesExactly) {
    EXPECT_EQ(ce::ToEnum<Coin>("Gold"), Coin::Gold);
    EXPECT_EQ(ce::ToEnum<Coin>("GoldBar"), Coin::GoldBar);
    // Wrong case, an unknown name and a missing text all end as None without an exception.
    EXPECT_EQ(ce::ToEnum<Coin>("gold"), Coin::None);
    EXPECT_EQ(ce::ToEnum<Coin>("Silver"), Coin::None);
    EXPECT_EQ(ce::ToEnum<Coin>(std::nullopt), Coin::None);
}

TEST(EnumsTest, GetTypeRejectsAMissingText) {
    EXPECT_EQ(Enums::GetType<Coin>("Gems"), Coin::Gems);
    EXPECT_EQ(Enums::GetType<Coin>("gems"), Coin::None);
    try {
        // Here GetType parts from ToEnum: a missing text throws, though an unknown one still gives
        // None.
        Enums::GetType<Coin>(std::nullopt);
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The value can not is null");
    }
}
