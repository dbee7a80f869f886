/*
 * Checks the conversion of plain structs to and from JSON that ISLE_RECORD generates from a list
 * of field names. Writing is strict and complete, with every listed field in a fixed order, while
 * reading is lenient about missing, null and unknown keys but rejects a value of the wrong kind.
 * Errors carry the path from the record's type name down to the value. The tests go through text
 * with ToJsonText and FromJsonText, through Json values with ToJson and FromJson, and through
 * nlohmann's own conversions.
 */
#include "engine/data/RecordReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace RecordTest {

// The gap between 1 and 7 matters: an enum is stored by its number, so Gems must be written as 7
// and not as its position 2.
enum class Kind : int { None = 0, Gold = 1, Gems = 7 };

struct CountData {
    int Id = 0;
    double Count = 0;
    bool operator==(const CountData&) const = default;
};
// The field names serve as the JSON keys, so renaming a field also changes the stored format. The
// line sits in the struct's namespace, where nlohmann's lookup by argument type finds conversion
// functions.
ISLE_RECORD(CountData, Id, Count);

// Has a field for each kind of value under test, including nested records, a map, an optional and
// a list of optionals. The initial values matter: a key that is absent or null when read leaves
// its field at them.
struct Island {
    std::string Name;
    bool Open = false;
    int Level = 0;
    std::int64_t Gold = 0;
    float Speed = 0;
    double Rate = 0;
    Kind Currency = Kind::None;
    std::vector<CountData> Products;
    std::optional<int> Boost;
    std::map<std::string, double> Prices;
    CountData Main;
    std::vector<bool> Flags;
    std::vector<std::optional<std::string>> Notes;
    bool operator==(const Island&) const = default;
};
// A macro can't look inside the struct, so a new field has to be added here as well. This order is
// the order of the written keys.
ISLE_RECORD(Island, Name, Open, Level, Gold, Speed, Rate, Currency, Products, Boost, Prices, Main, Flags, Notes);

// Many fields of one type, to show that the macro's list may be long; only the first and last are
// given values in the test.
struct Wide {
    int F01 = 0;
    int F02 = 0;
    int F03 = 0;
    int F04 = 0;
    int F05 = 0;
    int F06 = 0;
    int F07 = 0;
    int F08 = 0;
    int F09 = 0;
    int F10 = 0;
    int F11 = 0;
    int F12 = 0;
    int F13 = 0;
    int F14 = 0;
    int F15 = 0;
    int F16 = 0;
    int F17 = 0;
    int F18 = 0;
    int F19 = 0;
    int F20 = 0;
    int F21 = 0;
    int F22 = 0;
    int F23 = 0;
    int F24 = 0;
    int F25 = 0;
    int F26 = 0;
    int F27 = 0;
    int F28 = 0;
    int F29 = 0;
    int F30 = 0;
    int F31 = 0;
    int F32 = 0;
    int F33 = 0;
    int F34 = 0;
    int F35 = 0;
    int F36 = 0;
    int F37 = 0;
    int F38 = 0;
    int F39 = 0;
    int F40 = 0;
    int F41 = 0;
    int F42 = 0;
    int F43 = 0;
    int F44 = 0;
    int F45 = 0;
    int F46 = 0;
    int F47 = 0;
    int F48 = 0;
    int F49 = 0;
    int F50 = 0;
    int F51 = 0;
    int F52 = 0;
    int F53 = 0;
    int F54 = 0;
    int F55 = 0;
    int F56 = 0;
    int F57 = 0;
    int F58 = 0;
    int F59 = 0;
    int F60 = 0;
    int F61 = 0;
    int F62 = 0;
    int F63 = 0;
    int F64 = 0;
    int F65 = 0;
    int F66 = 0;
    int F67 = 0;
    int F68 = 0;
    int F69 = 0;
    int F70 = 0;
    bool operator==(const Wide&) const = default;
};
ISLE_RECORD(Wide, F01, F02, F03, F04, F05, F06, F07, F08, F09, F10, F11, F12, F13, F14, F15, F16, F17, F18, F19, F20, F21, F22, F23, F24, F25, F26, F27, F28, F29, F30, F31, F32, F33, F34, F35, F36, F37, F38, F39, F40, F41, F42, F43, F44, F45, F46, F47, F48, F49, F50, F51, F52, F53, F54, F55, F56, F57, F58, F59, F60, F61, F62, F63, F64, F65, F66, F67, F68, F69, F70);

}  // namespace RecordTest

namespace {

using Engine::FromJson;
using Engine::FromJsonText;
using Engine::Json;
using Engine::RecordError;
using Engine::ToJson;
using Engine::ToJsonText;
using RecordTest::CountData;
using RecordTest::Island;
using RecordTest::Kind;

// The values sit at places where writing can go wrong: text outside ASCII, a Gold too large for 32
// bits, a float with no exact binary form, and a double that is whole. Boost stays empty so that
// null is written.
Island Sample() {
    Island island;
    // The literal is split because C is a hex digit and would be read as part of the \x9C escape.
    island.Name = "Palm \xE2\x80\x9C" "Cove\xE2\x80\x9D";
    island.Open = true;
    island.Level = -3;
    island.Gold = 9'000'000'000;
    island.Speed = 0.1f;
    island.Rate = 30;
    island.Currency = Kind::Gems;
    island.Products = {{1, 2.5}, {2, 0}};
    island.Prices = {{"wood", 1.25}, {"ore", 4}};
    island.Main = {9, 1e20};
    island.Flags = {true, false};
    island.Notes = {std::nullopt, "x"};
    return island;
}

TEST(RecordTest, WritingIsCompactWithEveryFieldInDeclarationOrder) {
    // Speed is written as 0.1, the shortest text for the float, not as the longer digits of the
    // same value held in a double. Doubles keep a decimal part even when whole, as in 30.0. Prices
    // come out with ore before wood because std::map sorts its keys, whatever order Sample lists
    // them in.
    EXPECT_EQ(ToJsonText(Sample()),
              R"({"Name":"Palm “Cove”","Open":true,"Level":-3,"Gold":9000000000,"Speed":0.1,"Rate":30.0,)"
              R"("Currency":7,"Products":[{"Id":1,"Count":2.5},{"Id":2,"Count":0.0}],"Boost":null,)"
              R"("Prices":{"ore":4.0,"wood":1.25},"Main":{"Id":9,"Count":1e+20},"Flags":[true,false],)"
              R"("Notes":[null,"x"]})");
    // Default values are not left out: the text still has every key, with null for the empty
    // optional.
    EXPECT_EQ(ToJsonText(Island{}),
              R"({"Name":"","Open":false,"Level":0,"Gold":0,"Speed":0.0,"Rate":0.0,"Currency":0,"Products":[],)"
              R"("Boost":null,"Prices":{},"Main":{"Id":0,"Count":0.0},"Flags":[],"Notes":[]})");
}

TEST(RecordTest, WhatIsWrittenReadsBackEqual) {
    Island island = Sample();
    // Sample leaves Boost empty, so setting it covers an optional that holds a value.
    island.Boost = 12;
    EXPECT_EQ(FromJsonText<Island>(ToJsonText(island)), island);
    EXPECT_EQ(FromJson<Island>(ToJson(island)), island);

    // The generated functions serve nlohmann's own interface too.
    const Json json = island;
    EXPECT_EQ(json.get<Island>(), island);
}

TEST(RecordTest, ReadingIgnoresUnknownKeysAndLeavesAbsentAndNullOnesAtZero) {
    // Keys are out of order here, at the top and inside Main. Null means zero for a plain field,
    // but inside a container the entry itself remains: {"a":null} gives a map with "a" at 0.0, and
    // [null] gives a list with one empty optional.
    const Island island = FromJsonText<Island>(
        R"({"Extra":{"deep":[1,2]},"Main":{"Count":2,"Id":4,"More":1},"Level":5,"Name":null,)"
        R"("Products":null,"Prices":{"a":null},"Notes":[null],"Boost":null})");
    Island expected;
    expected.Main = {4, 2.0};
    expected.Level = 5;
    expected.Prices = {{"a", 0.0}};
    expected.Notes = {std::nullopt};
    EXPECT_EQ(island, expected);
    EXPECT_EQ(FromJsonText<Island>("{}"), Island{});
    EXPECT_EQ(FromJsonText<CountData>(R"({"Count":1,"Id":2})"), (CountData{2, 1.0}));  // any key order
}

TEST(RecordTest, NumbersConvertBetweenIntegersAndDoubles) {
    struct Case {
        const char* json;
        int level;
        std::int64_t gold;
        float speed;
        double rate;
    };
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr int kIntMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    // Fractions are cut toward zero, so 3.9 gives 3 and -3.9 gives -3. Numbers out of range stop
    // at the nearest limit: 5000000000 becomes 2147483647 in an int, and 1e300 in a float becomes
    // the largest float, not infinity. 18446744073709551615 is 2^64 - 1, which would turn into -1
    // if merely cast to a signed 64-bit integer. In C++ casting a double that does not fit an
    // integer is undefined, so the range has to be checked before the cast.
    const Case cases[] = {
        {R"({"Level":3.9,"Gold":-3.9,"Speed":2,"Rate":7})", 3, -3, 2.0f, 7.0},
        {R"({"Level":5000000000,"Gold":1e300,"Speed":1e300,"Rate":-12})", kIntMax, kLongMax, kFloatMax, -12.0},
        {R"({"Level":-5000000000,"Gold":-1e300,"Speed":-1e300,"Rate":18446744073709551615})", kIntMin, kLongMin,
         -kFloatMax, 18446744073709551615.0},
        {R"({"Level":-1e20,"Gold":18446744073709551615,"Speed":0.5,"Rate":0.25})", kIntMin, kLongMax, 0.5f, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const Island island = FromJsonText<Island>(c.json);
        EXPECT_EQ(island.Level, c.level);
        EXPECT_EQ(island.Gold, c.gold);
        EXPECT_EQ(island.Speed, c.speed);
        EXPECT_EQ(island.Rate, c.rate);
    }
    // An enum reads like any other integer, so 1.0 is accepted as 1 and gives Gold.
    EXPECT_EQ(FromJsonText<Island>(R"({"Currency":1.0})").Currency, Kind::Gold);
}

TEST(RecordTest, AValueOfTheWrongKindNamesItsPath) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The path grows with each step down: a dot and name for a field, [3] for a list index counted
    // from 0, ["gold"] for a map key. In the first case three empty records are read before the
    // fourth fails on its Count. Null is an error only for the record as a whole in the last case,
    // as there is no field to leave at zero.
    const Case cases[] = {
        {R"({"Products":[{},{},{},{"Count":"3"}]})", "Island.Products[3].Count: expected a number, got string"},
        {R"({"Name":5})", "Island.Name: expected a string, got number"},
        {R"({"Open":1})", "Island.Open: expected a boolean, got number"},
        {R"({"Level":true})", "Island.Level: expected a number, got boolean"},
        {R"({"Currency":"Gold"})", "Island.Currency: expected a number, got string"},
        {R"({"Products":{}})", "Island.Products: expected an array, got object"},
        {R"({"Products":[7]})", "Island.Products[0]: expected an object, got number"},
        {R"({"Main":[]})", "Island.Main: expected an object, got array"},
        {R"({"Prices":[]})", "Island.Prices: expected an object, got array"},
        {R"({"Prices":{"wood":1,"gold":true}})", R"(Island.Prices["gold"]: expected a number, got boolean)"},
        {R"({"Boost":"a"})", "Island.Boost: expected a number, got string"},
        {R"({"Notes":[null,3]})", "Island.Notes[1]: expected a string, got number"},
        {R"([])", "Island: expected an object, got array"},
        {R"(null)", "Island: expected an object, got null"},
    };
    for (const auto& c : cases) {
        try {
            (void)FromJsonText<Island>(c.json);
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const RecordError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.json;
        }
    }
}

TEST(RecordTest, TextThatIsNotJsonIsARecordError) {
    // 1e999 is well formed but too large for a double, and nlohmann's parser reports that with a
    // different exception type from bad syntax. Both kinds must arrive as a RecordError.
    for (const char* text : {"", "{", R"({"Level":})", "{} trailing", R"({"Level":1e999})"}) {
        try {
            (void)FromJsonText<Island>(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const RecordError& e) {
            // rfind with position 0 looks only at the start, so this checks the prefix and leaves
            // the parser's own wording after it open.
            EXPECT_EQ(std::string(e.what()).rfind("Island: the text is not valid JSON", 0), 0u) << e.what();
        }
    }
}

TEST(RecordTest, NonFiniteNumbersAreWrittenAsZeroAndLoggedOncePerWrite) {
    Engine::LogCapture log;
    Island island;
    island.Rate = std::nan("");
    island.Speed = -std::numeric_limits<float>::infinity();
    // The third number that is not finite, after Rate and Speed; the finite Count beside it must
    // stay as it is.
    island.Products = {{1, 1.0}, {2, std::numeric_limits<double>::infinity()}};

    const std::string text = ToJsonText(island);

    EXPECT_NE(text.find(R"("Speed":0.0,"Rate":0.0)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"Id":2,"Count":0.0})"), std::string::npos) << text;
    // Three bad numbers give a single entry: it names the first in writing order, Speed, although
    // Rate was set earlier here, and sums up the rest as "2 more". One broken calculation
    // therefore can't flood the log during a save.
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Island.Speed")) << log.Entries()[0].message;
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "2 more")) << log.Entries()[0].message;

    (void)ToJsonText(Sample());
    // A write with only finite numbers adds nothing, so the count remains 1 from the write before.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST(RecordTest, InvalidUtf8InATextIsReplacedRatherThanFailingTheWrite) {
    Island island;
    // The byte FF never occurs in valid UTF-8, and nlohmann's dump throws on such text by default,
    // which would lose the whole record over one byte. It is replaced by U+FFFD, the three bytes
    // EF BF BD, so the name comes back changed but readable.
    island.Name = "bad \xFF byte";
    const Island back = FromJsonText<Island>(ToJsonText(island));
    EXPECT_EQ(back.Name, "bad \xEF\xBF\xBD byte");
}

TEST(RecordTest, ARecordMayHaveManyFields) {
    RecordTest::Wide wide;
    wide.F01 = 1;
    wide.F70 = 70;
    const Json json = ToJson(wide);
    ASSERT_EQ(json.size(), 70u);
    // The first and last keys, together with the size of 70, show that neither end of the long
    // field list is dropped; F01 and F70 hold values other than zero, so the final comparison
    // would notice if they were lost.
    EXPECT_EQ(json.begin().key(), "F01");
    EXPECT_EQ((--json.end()).key(), "F70");
    EXPECT_EQ(FromJson<RecordTest::Wide>(json), wide);
}

}  // namespace
