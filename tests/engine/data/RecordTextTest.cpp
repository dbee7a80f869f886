// The direct text routes of records against the document route they replace:
// the same bytes out, the same record (or the same error) in.
#include "engine/data/RecordReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace RecordTextTest {

// Blue lies above 127, so a route that took the underlying byte as signed would turn 200 into -56
// and the comparisons with Sample would fail.
enum class Colour : std::uint8_t { None = 0, Red = 1, Blue = 200 };

// Leaf is the smallest nested record: it stands alone, in lists, in an optional and as a map value
// inside Every. Its equality compares doubles by value, so 0.0 equals -0.0 and a NaN doesn't equal
// itself. A lost minus sign therefore shows up only where texts are compared, not where records
// are.
struct Leaf {
    int Id = 0;
    double Value = 0;
    bool operator==(const Leaf&) const = default;
};
ISLE_RECORD(Leaf, Id, Value);

// Holds the integer widths, both floating types, an enum, text, lists, optionals, maps and a
// nested record, so one comparison of Every exercises a reader or writer path for each of these
// kinds.
struct Every {
    bool Flag = false;
    std::int8_t Tiny = 0;
    std::uint8_t Byte = 0;
    short Small = 0;
    int Number = 0;
    unsigned Count = 0;
    std::int64_t Long = 0;
    std::uint64_t Huge = 0;
    float Single = 0;
    double Real = 0;
    Colour Paint = Colour::None;
    std::string Text;
    std::vector<int> Ints;
    std::vector<bool> Bits;
    std::vector<std::vector<Leaf>> Grid;
    std::optional<double> Maybe;
    std::optional<Leaf> MaybeLeaf;
    std::map<std::string, Leaf> ByName;
    std::map<std::string, std::vector<std::string>> Lists;
    Leaf Inner;
    bool operator==(const Every&) const = default;
};
// The edited samples further down search the written text for Small directly followed by Number,
// and for Inner starting with Id. Moving a name in these lists means adjusting those search
// strings too. The error test also relies on Flag coming before Number and Inner.
ISLE_RECORD(Every, Flag, Tiny, Byte, Small, Number, Count, Long, Huge, Single, Real, Paint, Text, Ints, Bits,
            Grid, Maybe, MaybeLeaf, ByName, Lists, Inner);

// Fields whose declared values are not the zero of their type.
struct Defaults {
    bool Flag = true;
    int Number = 7;
    double Real = 2.5;
    Colour Paint = Colour::Red;
    std::string Text = "kept";
    std::vector<int> Ints{1, 2};
    // The optional starts out filled, so a null in the text has to leave 3 here instead of
    // emptying it.
    std::optional<int> Maybe = 3;
    Leaf Inner{4, 5.5};
    bool operator==(const Defaults&) const = default;
};
ISLE_RECORD(Defaults, Flag, Number, Real, Paint, Text, Ints, Maybe, Inner);

// The innermost of three nested records: a Leaf in Level1 is reached through a map, then a list or
// an optional, then the list here, for instance Parts["p"].Items[0].Leaves[0].
struct Level3 {
    std::vector<Leaf> Leaves;
    bool operator==(const Level3&) const = default;
};
ISLE_RECORD(Level3, Leaves);
struct Level2 {
    std::vector<Level3> Items;
    std::optional<Level3> Spare;
    bool operator==(const Level2&) const = default;
};
ISLE_RECORD(Level2, Items, Spare);
// Holds a Level2 both directly and as a map value, so the same nested content is written and read
// at two different depths.
struct Level1 {
    std::map<std::string, Level2> Parts;
    Level2 Main;
    bool operator==(const Level1&) const = default;
};
ISLE_RECORD(Level1, Parts, Main);

}  // namespace RecordTextTest

namespace {

using Engine::FromJsonText;
using Engine::RecordError;
using Engine::ToJsonText;
using RecordTextTest::Colour;
using RecordTextTest::Defaults;
using RecordTextTest::Every;
using RecordTextTest::Leaf;

// The document route, as the text functions worked before they went direct.
template <class T>
std::string DocumentText(const T& record) {
    // Builds the complete document and then dumps it. The result is the expected side wherever a
    // test compares the text of ToJsonText.
    return Engine::detail::DumpCompact(Engine::ToJson(record));
}
template <class T>
T DocumentRead(std::string_view text) {
    // Parsing covers the whole text before any field is looked at, so broken syntax is reported
    // ahead of a field of the wrong kind. The name passed in is that of Every, the one type this
    // is used with here; the Defaults test spells out the two steps with its own name.
    return Engine::FromJson<T>(Engine::detail::ParseRecordText(text, "Every"));
}

// Signed fields take their lowest value, or for Real a negative exponent, and unsigned ones their
// highest, where a missing sign or a too narrow type would change the digits. Text and the map
// keys mix characters that need escaping with UTF-8 sequences of two, three and four bytes.
Every Sample() {
    Every e;
    e.Flag = true;
    e.Tiny = -128;
    e.Byte = 255;
    e.Small = -32768;
    e.Number = std::numeric_limits<int>::min();
    e.Count = std::numeric_limits<unsigned>::max();
    e.Long = std::numeric_limits<std::int64_t>::min();
    e.Huge = std::numeric_limits<std::uint64_t>::max();
    e.Single = 0.1f;
    e.Real = -2.5e-7;
    e.Paint = Colour::Blue;
    e.Text = "quote \" slash \\ tab \t nl \n \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80";
    e.Ints = {0, -1, 2147483647};
    e.Bits = {true, false, true};
    // An empty row comes before a filled one, so the separators are checked around an empty list
    // as well as between two leaves.
    e.Grid = {{}, {{1, 0.5}, {2, 1e300}}};
    e.Maybe = 3.0;
    e.MaybeLeaf = std::nullopt;
    // The map covers an empty key, a key with a quote and a key beyond ASCII. The -0.0 equals 0.0
    // when records are compared, so it takes the byte comparison to show one route dropping the
    // minus.
    e.ByName = {{"", {7, 7}}, {"k\"ey", {8, -0.0}}, {"\xC3\xBC", {9, 1e-300}}};
    e.Lists = {{"a", {"x", ""}}, {"b", {}}};
    e.Inner = {42, 6.02214076e23};
    return e;
}

TEST(RecordTextWrite, MatchesTheDocumentByteForByte) {
    std::vector<Every> records = {Every{}, Sample()};
    {
        // Swaps the two optionals against Sample, where Maybe is set and MaybeLeaf is empty. With
        // both records in the list, each optional is written once filled and once empty.
        Every optionals = Sample();
        optionals.Maybe = std::nullopt;
        optionals.MaybeLeaf = Leaf{1, 2};
        records.push_back(optionals);
    }
    for (const Every& record : records) {
        const std::string text = ToJsonText(record);
        EXPECT_EQ(text, DocumentText(record));
        // Matching the document's text isn't enough on its own: the text also has to lead back to
        // the record it came from.
        EXPECT_EQ(FromJsonText<Every>(text), record);
    }
}

TEST(RecordTextWrite, NumbersTakeTheDocumentsForms) {
    // The values sit where the written form of a number may change: whole numbers, large powers of
    // ten, small exponents, the smallest positive double 5e-324 and the ends of the range.
    // 9007199254740993 is 2^53 + 1, which a double can't hold; the literal becomes
    // 9007199254740992, and that is what both routes write.
    const double doubles[] = {0.0,
                              -0.0,
                              0.1,
                              30,
                              1e15,
                              1e16,
                              1e20,
                              123456789012345678.0,
                              0.30000000000000004,
                              1e-5,
                              1.5e-4,
                              5e-324,
                              std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::max(),
                              -std::numeric_limits<double>::max(),
                              9007199254740993.0,
                              2.5e14};
    for (const double d : doubles) {
        Every e;
        e.Real = d;
        // The positive and negative maximum of a double don't fit a float. For those two, Single
        // stays 0 and the comparison rests on Real.
        if (std::abs(d) <= std::numeric_limits<float>::max()) e.Single = static_cast<float>(d);
        SCOPED_TRACE(d);
        EXPECT_EQ(ToJsonText(e), DocumentText(e));
    }
    // And a spread of arbitrary bit patterns.
    std::mt19937_64 random(20261226);
    // The generator has a fixed seed, so each run checks the same 2000 records and a failure can
    // be repeated.
    for (int i = 0; i < 2000; ++i) {
        Every e;
        const std::uint64_t bits = random();
        // Copying raw bits reaches subnormals and odd exponents that drawing from a numeric range
        // would hardly ever hit.
        std::memcpy(&e.Real, &bits, sizeof e.Real);
        const auto small = static_cast<std::uint32_t>(random());
        std::memcpy(&e.Single, &small, sizeof e.Single);
        e.Long = static_cast<std::int64_t>(random());
        e.Huge = random();
        // Random bits have all exponent bits set about once in 2048 for a double and once in 256
        // for a float, which means an infinity or a NaN. Those are written as zero, so the record
        // read back would differ; 1 takes their place.
        if (!std::isfinite(e.Real)) e.Real = 1;
        if (!std::isfinite(e.Single)) e.Single = 1;
        // A fatal assertion ends the test at the first mismatch instead of repeating it for up to
        // 2000 records.
        ASSERT_EQ(ToJsonText(e), DocumentText(e)) << e.Real << " " << e.Single;
        ASSERT_EQ(FromJsonText<Every>(ToJsonText(e)), e);
    }
}

TEST(RecordTextWrite, EveryByteOfATextIsEscapedOrReplacedAsTheDocumentDoes) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end. Each byte stands between two letters, so from 0x80 upwards it is a broken UTF-8
    // sequence, and byte 0 checks that the text isn't cut at a NUL.
    for (int b = 0; b < 256; ++b) {
        Every e;
        e.Text = std::string("a") + static_cast<char>(b) + "z";
        // The same text is used as a map key, so that keys and values are held to the same
        // escaping.
        e.ByName[e.Text] = {};
        ASSERT_EQ(ToJsonText(e), DocumentText(e)) << "byte " << b;
    }
    // These are the longer sequences that single bytes can't cover. Several break off at the very
    // end, where a decoder must not look for continuation bytes beyond the text.
    const char* const texts[] = {
        "",
        "\xC3",              // cut short
        "\xC3\xA9\xC3",      // good then cut short
        "\xC0\x80",          // overlong
        "\xE0\x80\x80",      // overlong
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xF5\x80",          // no such lead byte
        "\x80\x80x",         // lone continuations
        "\xE2\x82\xAC\xE2\x82",
        "\xF0\x9F\x98",
        "ok \xEF\xBF\xBF \xF4\x8F\xBF\xBF end",  // the last code points of their lengths
        "\x7F\x1F\x01",
    };
    for (const char* text : texts) {
        Every e;
        e.Text = text;
        // Puts the text in two more places, as a map key and as a list element inside a map.
        e.Lists[text] = {text};
        EXPECT_EQ(ToJsonText(e), DocumentText(e)) << text;
    }
}

TEST(RecordTextWrite, NonFiniteNumbersAreZeroAndReportedLikeTheDocument) {
    // The capture has to exist before the first write, since the errors are logged while the texts
    // are being made.
    Engine::LogCapture log;
    Every e;
    e.Real = std::numeric_limits<double>::quiet_NaN();
    // Together with Real and Maybe this makes three non-finite numbers in one record. Each write
    // logs one error that names the first, Every.Real, and counts the others as "2 more".
    e.Grid = {{{1, std::numeric_limits<double>::infinity()}}};
    e.Maybe = -std::numeric_limits<double>::infinity();
    // Both routes run inside this one comparison, in an order C++ leaves open. The checks below
    // hold either way, because the two messages must be equal.
    EXPECT_EQ(ToJsonText(e), DocumentText(e));
    ASSERT_EQ(log.Count(Engine::LogType::Error), 2u);  // one per write
    EXPECT_EQ(log.Entries()[0].message, log.Entries()[1].message);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Every.Real")) << log.Entries()[0].message;
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "2 more")) << log.Entries()[0].message;
}

// What the direct reader gives: the record, or nullopt when it leaves the text to the document.
// The written text of Sample with `from` replaced by `to` (once).
std::string EditedSample(std::string_view from, std::string_view to) {
    std::string text = ToJsonText(Sample());
    // Only the first match is replaced, so `from` has to be long enough to hit the intended place.
    // Inner is therefore searched for together with its Id.
    const std::size_t at = text.find(from);
    // A search string that no longer occurs is reported here, and the guard on the next line keeps
    // replace from throwing on npos. The check is non-fatal because a fatal one can't be used in a
    // function that returns a value.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The written text of Sample with its closing brace replaced by `end`.
std::string SampleEndingWith(std::string_view end) {
    std::string text = ToJsonText(Sample());
    // This counts on the compact text ending in the closing brace with nothing after it. The
    // caller's `end` has to bring a brace of its own if the text is to stay complete.
    text.pop_back();
    return text.append(end);
}

// Calls the direct reader without the fallback, so a test can tell which route took a text. When
// the reader refuses, the local record is dropped along with anything already read into it.
std::optional<Every> ReadDirect(std::string_view text) {
    Every record;
    if (!Engine::detail::TryReadRootText(text, record)) return std::nullopt;
    return record;
}

TEST(RecordTextRead, AgreesWithTheDocument) {
    struct Case {
        std::string text;
        bool direct;  // read without the document
    };
    const Case cases[] = {
        {ToJsonText(Sample()), true},
        {"{}", true},
        {" \t\r\n{ \"Number\" : 5 , \"Text\" : \"a\" } \n", true},
        {"\xEF\xBB\xBF{\"Number\":5}", true},
        {R"({"Text":"\u00e9\u20AC\ud83d\ude00\/\b\f\n\r\t\"\\\u0000x"})", true},
        {R"({"\u004eumber":7,"Te\u0078t":"escaped keys"})", true},
        {R"({"Inner":{"Value":1,"Id":2},"Number":3,"Flag":false})", true},  // any order
        {R"({"Unknown":{"a":[1,2,{"b":[[],{}]}],"c":"\u00e9","d":null,"e":true,"f":-1.5e-3},"Number":1})",
         true},
        {R"({"Number":null,"Text":null,"Ints":null,"Inner":null,"Maybe":null,"ByName":null})", true},
        {R"({"Ints":[null,1,null],"Bits":[null,true],"Lists":{"a":null,"b":[null,"x"]}})", true},
        {R"({"Grid":[null,[null,{"Id":null,"Value":1}]]})", true},
        {R"({"Number":3.9,"Long":-3.9,"Huge":-1,"Count":-5,"Tiny":1000,"Byte":-1,"Small":40000})", true},
        {R"({"Number":1e300,"Long":1e300,"Huge":1e300,"Single":1e300,"Real":-0})", true},
        {R"({"Number":-1e300,"Long":-1e300,"Single":-1e300,"Real":-0.0,"Paint":200.7})", true},
        {R"({"Long":-9223372036854775808,"Huge":18446744073709551615,"Real":18446744073709551615})", true},
        {R"({"Long":-9223372036854775809,"Huge":18446744073709551616,"Real":123456789012345678901234567890})",
         false},  // past 64 bits: the document reads them as doubles
        {R"({"Real":1E5,"Single":2.5e-3,"Number":0,"Long":-0,"Maybe":1e308,"Count":4.9e-324})", true},
        {R"({"Real":1e-400,"Single":-1e-400})", true},  // below double: 0 and -0, as the document reads them
        {R"({"Numbe":1,"NumberX":2,"Num\"ber":3,"Number\u0000":4,"Paint":null,"Bits":null})", true},  // near names
        {R"({"Flag":null,"Tiny":null,"Huge":null,"Single":null,"Real":null,"Paint":1,"MaybeLeaf":null})", true},
        {R"({"Numbe\u0072":4,"\u0050aint":200,"Inner":{"I\u0064":3}})", true},
        {R"({"Number":1,"Number":2})", false},  // repeated key: the document keeps the last
        {R"({"ByName":{"a":{"Id":1},"a":{"Value":2}}})", false},
        {R"({"Inner":{"Id":1},"Inner":{"Value":2}})", false},
        // Written text with a key of its own between two declared ones, one
        // missing, one moved, white space in one place, a repeated key at the end.
        {EditedSample("\"Number\":", "\"Extra\":[1,{\"a\":null}],\"Number\":"), true},
        {EditedSample("\"Inner\":{\"Id\":42,", "\"Inner\":{\"Other\":1,\"Id\":42,"), true},
        {EditedSample("\"Small\":-32768,", ""), true},
        {EditedSample("\"Flag\":true,", ""), true},
        {EditedSample("\"Small\":-32768,\"Number\":-2147483648,", "\"Number\":-2147483648,\"Small\":-32768,"), true},
        {EditedSample("\"Number\":-2147483648", "\"Number\" : -2147483648"), true},
        {EditedSample("\"Inner\":{\"Id\":42,", "\"Inner\":{ \"Id\":42,"), true},
        {SampleEndingWith(",\"Extra\":\"\"}"), true},
        {SampleEndingWith(",\"Flag\":false}"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The document has to accept each of these texts. An exception from it isn't caught here
        // and fails the test.
        const Every expected = DocumentRead<Every>(c.text);
        const std::optional<Every> direct = ReadDirect(c.text);
        EXPECT_EQ(direct.has_value(), c.direct);
        if (direct) {
            EXPECT_EQ(*direct, expected);
        }
        // Callers of FromJsonText must get the same record whether the direct reader finished or
        // handed the text over.
        EXPECT_EQ(FromJsonText<Every>(c.text), expected);
    }
}

// A null leaves a field as the record declares it, in the direct reader as in the document.
TEST(RecordTextRead, NullKeepsTheDeclaredValue) {
    // Inner arrives as an object whose own fields are null. It has to keep the 4 and 5.5 that
    // Defaults gives it, not fall back to the zeros Leaf declares.
    const std::string text =
        R"({"Flag":null,"Number":null,"Real":null,"Paint":null,"Text":null,"Ints":null,"Maybe":null,)"
        R"("Inner":{"Id":null,"Value":null}})";
    Defaults direct;
    ASSERT_TRUE(Engine::detail::TryReadRootText(text, direct));
    EXPECT_EQ(direct, Defaults{});
    EXPECT_EQ(Engine::FromJson<Defaults>(Engine::detail::ParseRecordText(text, "Defaults")), Defaults{});
}

TEST(RecordTextRead, ErrorsAreTheDocumentsErrors) {
    // Each text must fail on both routes with the same message. In `{"Text":5,"Number":` the
    // broken end has to win over the wrong kind of Text, and in `{"Number":"x","Flag":2}` Flag is
    // reported although Number comes first in the text.
    const std::string texts[] = {
        "",
        "   ",
        "null",
        "[]",
        "{",
        "{\"Number\":}",
        "{\"Number\":1,}",
        "{\"Number\":01}",
        "{\"Number\":1.}",
        "{\"Number\":.5}",
        "{\"Number\":+1}",
        "{\"Number\":1e}",
        "{\"Number\":NaN}",
        "{\"Number\":1e999}",
        "{\"Number\":1} x",
        "{\"Number\":1}{}",
        "{Number:1}",
        "{\"Number\" 1}",
        "{\"Text\":\"unterminated}",
        "{\"Text\":\"tab\tinside\"}",
        "{\"Text\":\"bad \\x escape\"}",
        "{\"Text\":\"\\ud800 lone high\"}",
        "{\"Text\":\"\\udc00 lone low\"}",
        "{\"Text\":\"\\ud800\\u0041 bad pair\"}",
        "{\"Text\":\"\\u12G4\"}",
        "{\"Text\":\"\xFF\"}",
        "{\"Text\":\"\xC0\x80\"}",
        "\xEF\xBB{}",
        "{\"Number\":1 /* comment */}",
        "{\"Flag\":tru}",
        "{\"Flag\":nul}",
        "{\"Unknown\":[1,2}",
        "{\"Unknown\":{\"a\"}}",
        "{\"Unknown\":{\"a\":1,}}",
        "{\"Unknown\":[1e999]}",
        "{\"Text\":5}",
        "{\"Flag\":1}",
        "{\"Ints\":[1,\"2\"]}",
        "{\"Grid\":[[{\"Id\":\"x\"}]]}",
        "{\"ByName\":{\"a\":5}}",
        "{\"Inner\":[]}",
        "{\"Maybe\":\"x\"}",
        "{\"Text\":5,\"Number\":",        // a wrong kind, then text that is not JSON at all
        "{\"Number\":\"x\",\"Flag\":2}",  // reported in declaration order
        "{\"Inner\":{\"Value\":true},\"Flag\":2}",
        // Written text with something wrong in a key of its own between declared ones.
        EditedSample("\"Number\":", "\"Extra\":tru,\"Number\":"),
        EditedSample("\"Inner\":{\"Id\":42,", "\"Inner\":{\"Other\":[1e999],\"Id\":42,"),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // The direct reader only refuses and gives no message of its own here; the wording is
        // compared through FromJsonText below.
        EXPECT_EQ(ReadDirect(text), std::nullopt);
        std::string expected = "no error";
        try {
            (void)DocumentRead<Every>(text);
        } catch (const RecordError& e) {
            expected = e.what();
        }
        std::string got = "no error";
        try {
            (void)FromJsonText<Every>(text);
        } catch (const RecordError& e) {
            got = e.what();
        }
        // If neither route threw, both strings would still read "no error" and compare equal. This
        // check keeps such a text from passing.
        EXPECT_NE(expected, "no error");
        EXPECT_EQ(got, expected);
    }
}

TEST(RecordTextRead, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    // deepArray(3) gives [[[]]], and deepObject(2) gives {"a":{"a":1}}: `depth` counts the opened
    // brackets or braces.
    const auto deepArray = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto deepObject = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += "{\"a\":";
        return text + "1" + std::string(depth, '}');
    };
    // The message check below, like the one in the resources test, spells the limit out as 512 and
    // doesn't follow this constant.
    constexpr std::size_t kLimit = Engine::kMaxJsonNesting;
    // The record itself is one level; the value under "Unknown" adds the rest.
    for (const std::string& unknown : {deepArray(kLimit - 1), deepObject(kLimit - 1)}) {
        const std::string text = "{\"Unknown\":" + unknown + ",\"Number\":9}";
        EXPECT_EQ(FromJsonText<Every>(text).Number, 9);
        EXPECT_EQ(DocumentRead<Every>(text).Number, 9);
    }
    // With the record's own level, kLimit is exactly one level too deep. The depth of 200000 is
    // there for a reader that recurses without a bound and would run out of stack.
    for (const std::size_t depth : {kLimit, std::size_t{200000}}) {
        for (const std::string& unknown : {deepArray(depth), deepObject(depth)}) {
            SCOPED_TRACE(depth);
            const std::string text = "{\"Unknown\":" + unknown + ",\"Number\":9}";
            EXPECT_EQ(ReadDirect(text), std::nullopt);
            try {
                (void)FromJsonText<Every>(text);
                // Reached only when the text was read without an exception.
                ADD_FAILURE() << "read";
            } catch (const RecordError& e) {
                EXPECT_NE(std::string(e.what()).find("nests deeper than 512 levels"), std::string::npos) << e.what();
            }
            // Cut short, refused all the same.
            EXPECT_THROW((void)FromJsonText<Every>(text.substr(0, text.size() / 2)), RecordError);
        }
    }
    // In a field the record declares, too.
    EXPECT_THROW((void)FromJsonText<Every>("{\"Ints\":" + deepArray(100000) + "}"), RecordError);
    // This text is too deep and also lacks one closing bracket, 1000 against 999. Either is reason
    // to refuse it, so the message isn't checked.
    const std::string unclosed = "{\"Unknown\":" + std::string(1000, '[') + "1" + std::string(999, ']') + "}";
    EXPECT_EQ(ReadDirect(unclosed), std::nullopt);
    EXPECT_THROW((void)FromJsonText<Every>(unclosed), RecordError);

    // Records several levels down, through lists, optionals and maps.
    RecordTextTest::Level1 nested;
    // The outer braces are the Level3, the next pair its Leaves list, and the inner pairs the two
    // leaves.
    RecordTextTest::Level3 leaves{{{1, 0.5}, {2, -1}}};
    nested.Main.Items = {leaves, {}, leaves};
    nested.Main.Spare = leaves;
    // Copied after Main is complete, so "p" carries all three items and the spare, while "q" stays
    // a Level2 with an empty list and an empty optional.
    nested.Parts["p"] = nested.Main;
    nested.Parts["q"] = {};
    const std::string text = ToJsonText(nested);
    EXPECT_EQ(text, DocumentText(nested));
    EXPECT_EQ(FromJsonText<RecordTextTest::Level1>(text), nested);
}

TEST(RecordTextRead, ArbitraryRecordsRoundTrip) {
    std::mt19937_64 random(7);
    const auto anyText = [&random] {
        // Each piece is a complete UTF-8 sequence, so joined pieces are valid text as well. A
        // broken sequence would be replaced on writing, and the record read back would no longer
        // equal the original.
        static const char* const pieces[] = {
            "a", "\"", "\\",   "\n", "\x01", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
            " ", "/",  "\x7F", "}",  "]",    ","};
        std::string text;
        for (auto n = random() % 8; n > 0; --n) text += pieces[random() % std::size(pieces)];
        return text;
    };
    const auto anyDouble = [&random] {
        // Mixes four shapes: large integers divided by 1000, 53 random bits scaled by 2^-100 to
        // 2^99, whole numbers below 100, and negative powers of two from 2^-1000 to 2^999. All of
        // them are finite.
        switch (random() % 4) {
            case 0:
                return static_cast<double>(static_cast<std::int64_t>(random())) / 1000.0;
            case 1:
                return std::ldexp(static_cast<double>(random() >> 11),
                                  static_cast<int>(random() % 200) - 100);
            case 2:
                return static_cast<double>(random() % 100);
            default:
                return -std::ldexp(1.0, static_cast<int>(random() % 2000) - 1000);
        }
    };
    for (int i = 0; i < 300; ++i) {
        Every e;
        e.Flag = random() % 2 == 0;
        e.Tiny = static_cast<std::int8_t>(random());
        e.Byte = static_cast<std::uint8_t>(random());
        e.Small = static_cast<short>(random());
        e.Number = static_cast<int>(random());
        e.Count = static_cast<unsigned>(random());
        e.Long = static_cast<std::int64_t>(random());
        e.Huge = random();
        e.Single = static_cast<float>(anyDouble());
        e.Real = anyDouble();
        // The remainder can be 2, which has no enumerator. Such a value has to survive as its
        // number.
        e.Paint = static_cast<Colour>(random() % 3);
        e.Text = anyText();
        for (auto n = random() % 4; n > 0; --n) e.Ints.push_back(static_cast<int>(random()));
        for (auto n = random() % 4; n > 0; --n) e.Bits.push_back(random() % 2 == 0);
        for (auto n = random() % 3; n > 0; --n)
            e.Grid.push_back({{static_cast<int>(random() % 9), anyDouble()}});
        if (random() % 2) e.Maybe = anyDouble();
        if (random() % 2) e.MaybeLeaf = Leaf{1, anyDouble()};
        for (auto n = random() % 3; n > 0; --n)
            e.ByName[anyText()] = {static_cast<int>(random() % 9), anyDouble()};
        for (auto n = random() % 3; n > 0; --n) e.Lists[anyText()] = {anyText(), anyText()};
        e.Inner = {static_cast<int>(random()), anyDouble()};
        // A value such as -2^900 fits a double but not a float. An infinity in Single would be
        // written as zero and break the comparison, so it is set to 0 first.
        if (!std::isfinite(e.Single)) e.Single = 0;

        const std::string text = ToJsonText(e);
        ASSERT_EQ(text, DocumentText(e));
        // Text from the writer itself must be taken by the direct reader; falling back to the
        // document would count as a failure here.
        const std::optional<Every> direct = ReadDirect(text);
        ASSERT_TRUE(direct.has_value()) << text;
        ASSERT_EQ(*direct, e) << text;
    }
}

}  // namespace
