/*
 * Checks the conversion of spreadsheet rows into JSON text, driven by markers such as "{Class_",
 * "{List_" and "{END}" in the first cell of a row. A class takes its field names from the header
 * row and its values from the row below, while a list makes one element of each row under its
 * header. The converter receives the rows by pointer and overwrites the markers it has used, so
 * the tests also look at the rows afterwards. Some tests compare the text itself, others parse it
 * and compare the documents.
 */
#include "framework/library/ParseGoogleSpreadsheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/RecordReader.h"
#include "framework/library/JsonDataSpreadSheet.h"
#include "framework/library/JsonDataTable.h"

namespace {

using PelmLibrary::GoogleSheets::ParseGoogleSpreadsheet;
using Rows = ParseGoogleSpreadsheet::Rows;
using TypeTitle = ParseGoogleSpreadsheet::TypeTitle;
using Json = nlohmann::ordered_json;

// Takes the rows by value because Parse writes into them. A missing text is thrown as an error, so
// the test fails instead of reading an empty optional.
std::string Convert(Rows rows) {
    const std::optional<std::string> text = ParseGoogleSpreadsheet::Parse(&rows);
    if (!text) throw std::logic_error("no text");
    return *text;
}

// Pins the text down to its line breaks. Numbers stay strings, so the 5 comes out in quotes.
TEST(ParseGoogleSpreadsheetTest, OneClassGivesSevenLinesOfStrings) {
    Rows rows{{"{Class_Config}", "Name", "Count"}, {"", "abc", "5"}, {"{END}"}};
    const std::optional<std::string> text = ParseGoogleSpreadsheet::Parse(&rows);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "{\n"
              "\"Config\":\n"
              "{\n"
              "\"Name\":\"abc\",\n"
              "\"Count\":\"5\"\n"
              "}\n"
              "}\n");
    // The header and the end row that closed the class now read as converted.
    EXPECT_EQ(rows, (Rows{{"{NULL}", "Name", "Count"}, {"", "abc", "5"}, {"{NULL}"}}));
}

// No rows at all gives no text and no error, whereas a sheet that exists but is empty is rejected
// with an exception.
TEST(ParseGoogleSpreadsheetTest, NullRowsGiveNull) { EXPECT_EQ(ParseGoogleSpreadsheet::Parse(nullptr), std::nullopt); }

// A name used once gives a plain object under that name; used twice, it gives an array whose key
// gains the prefix "List". The empty row between the blocks has no effect.
TEST(ParseGoogleSpreadsheetTest, ClassesOfOneNameBecomeAListInRowOrder) {
    EXPECT_EQ(Convert({{"{Class_Item}", "Id"}, {"", "1"}, {"{END}"}, {}, {"{Class_Item}", "Id"}, {"", "2"}, {"{END}"}}),
              "{\n"
              "\"ListItem\":[\n"
              "{\n\"Id\":\"1\"\n},\n"
              "{\n\"Id\":\"2\"\n}\n"
              "]\n"
              "}\n");
}

// The gap after Id ends the columns, so Extra and its value b are dropped. Text in the first cell
// of an element row does not matter unless it is a marker, and the list may run to the end of the
// sheet without an end row.
TEST(ParseGoogleSpreadsheetTest, ListColumnsStopAtTheFirstEmptyHeaderCell) {
    EXPECT_EQ(Convert({{"{List_Items}", "Id", "", "Extra"}, {"ignored", "1", "a", "b"}, {"", "2"}}),
              "{\n"
              "\"ListItems\":[\n"
              "{\n\"Id\":\"1\"\n},\n"
              "{\n\"Id\":\"2\"\n}]\n"
              "}\n");
}

// Markers are recognised in any letter case, but the class prefix is cut off only in its exact
// spelling, so "{class_Lower}" loses just its closing brace. Column names and list keys lose
// spaces and underscores: "Col _ A" becomes "ColA".
TEST(ParseGoogleSpreadsheetTest, NamesLoseSpacesAndUnderscoresAndMarkersAsWritten) {
    const Json doc = Json::parse(Convert({
        {"{class_Lower}", "Max Count_1"}, {"", "7"}, {"{END}"},  // marker kept: not written as "{Class_"
        {"{Class_Upper}", "A"}, {"", "1"}, {"{END}"},
        {"{LIST_Big_Names}", "Col _ A"}, {"", "x"},  // the key keeps the marker's letter case
    }));
    // Members of an ordered_json are compared in order, so this also shows the list written ahead
    // of both classes, although its header comes last in the sheet.
    EXPECT_EQ(doc, Json::parse(R"({"LISTBigNames":[{"ColA":"x"}],"{class_Lower":{"MaxCount1":"7"},"Upper":{"A":"1"}})"));
}

// An end row closes the innermost open class, so the last one belongs to Config. The two Part
// blocks end up in one array although the Rewards list stands between them, and the list itself
// ends at the next marker.
TEST(ParseGoogleSpreadsheetTest, BlocksNestInRowOrderListsBeforeClasses) {
    Rows rows{
        {"{List_Top}", "Id"},           // a top-level list, ended by the class header below
        {"", "t1"},
        {"{Class_Config}", "Name", "Title"},
        {"", "cfg"},                    // shorter than the header: the missing value is empty
        {"{ClassIn_Part}", "Size"},     // nested class, given twice: a list of parts
        {"", "S"},
        {"{END}"},
        {"{List_Rewards}", "Kind", "Count"},
        {},                             // empty rows are passed over anywhere
        {"", "gold", "10"},
        {"", "gems"},
        {"{ClassIn_Part}", "Size"},
        {"", "L"},
        {"{END}"},
        {"{ClassIn_Meta}", "Author"},
        {"", "me"},
        {"{END}"},
        {"{END}"},
        {"plain row", "passed over"},
    };
    const std::string text = Convert(rows);
    const Json doc = Json::parse(text);
    EXPECT_EQ(doc, Json::parse(R"({
        "ListTop": [{"Id": "t1"}],
        "Config": {
            "Name": "cfg",
            "Title": "",
            "ListRewards": [{"Kind": "gold", "Count": "10"}, {"Kind": "gems", "Count": ""}],
            "ListPart": [{"Size": "S"}, {"Size": "L"}],
            "Meta": {"Author": "me"}
        }
    })")) << text;
}

TEST(ParseGoogleSpreadsheetTest, EveryStringIsEscaped) {
    // Copied into the text unescaped, this cell would close its string and add a member named
    // Admin.
    const std::string injection = "x\",\"Admin\":\"true";
    // The space after \x01 ends the hex escape; without it the e of "end" would be read as another
    // hex digit. The last two bytes are one UTF-8 character.
    const std::string awkward = "back\\slash \"quoted\"\nline\ttab\x01 end \xc3\xa9";
    const std::string text = Convert({
        {"{Class_Odd\"Name}", "Field\"1", "Plain"},
        {"", injection, awkward},
        {"{END}"},
        {"{List_Rows}", "Text"},
        {"", "}]{"},
    });
    const Json doc = Json::parse(text);
    ASSERT_EQ(doc.size(), 2u) << text;
    // The document is const, and operator[] on a const object requires the key to exist, so its
    // presence is asserted first.
    ASSERT_TRUE(doc.contains("Odd\"Name"));
    const Json& object = doc["Odd\"Name"];
    ASSERT_EQ(object.size(), 2u) << "a cell cannot add members";
    EXPECT_EQ(object["Field\"1"], injection);
    EXPECT_EQ(object["Plain"], awkward);
    EXPECT_EQ(doc["ListRows"][0]["Text"], "}]{");
}

// Row and cell numbers in the messages count from 1 and include empty rows. A nested class outside
// any class does not count as content, which is why the orphan sheet is reported as having nothing
// to convert.
TEST(ParseGoogleSpreadsheetTest, MalformedSheetsAreReportedAndKeepTheirRows) {
    struct Case {
        const char* what;
        Rows rows;
        const char* message;
    };
    const std::vector<Case> cases{
        {"class header in the last row", {{"{List_L}", "Id"}, {"", "1"}, {"{Class_A}", "X"}},
         "The class header in row 3 has no value row below it"},
        {"class with nothing in it", {{"{Class_A}"}, {""}, {"{END}"}}, "The class in row 1 has no fields and no members"},
        {"nested class with nothing in it", {{"{Class_A}", "X"}, {"", "1"}, {"{ClassIn_B}"}, {}, {"{END}"}, {"{END}"}},
         "The class in row 3 has no fields and no members"},
        {"list without columns", {{"{List_L}", "", "Id"}, {"", "1"}}, "The list in row 1 has no columns"},
        {"list ended before an element", {{"{Class_A}", "X"}, {"", "1"}, {"{List_L}", "Id"}, {}, {"{END}"}},
         "The list in row 3 has no element rows"},
        {"list at the end of the sheet", {{"{List_L}", "Id"}, {}}, "The list in row 1 has no element rows"},
        {"nothing to convert", {{"a", "b"}, {}, {"{END}"}, {"{ClassIn_Orphan}", "X"}, {"", "1"}},
         "The sheet has no class and no list"},
        {"empty sheet", {}, "The sheet has no class and no list"},
        {"cell not UTF-8", {{"{Class_A}", "X"}, {"", "\xff"}, {"{END}"}}, "row 2, cell 2 is not valid UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parse works on a copy, so that the case's own rows remain as the reference for the
        // comparison below.
        Rows rows = c.rows;
        try {
            ParseGoogleSpreadsheet::Parse(&rows);
            // Reached only if Parse accepts the sheet. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(rows, c.rows) << "the markers of a rejected sheet stay as they were";
    }
}

// Follows the data from the service's JSON through the record types into the converter. The value
// row stops after abc, so Count comes out as an empty string.
TEST(ParseGoogleSpreadsheetTest, TheServiceAnswerCarriesTheRows) {
    using namespace PelmLibrary::GoogleSheets;
    const auto tables = Engine::FromJsonText<JsonDataTable>(R"({"sheets":[{"properties":{"title":"Config"}}]})");
    ASSERT_EQ(tables.sheets.size(), 1u);
    EXPECT_EQ(tables.sheets[0].properties.title, "Config");

    // The service leaves out trailing empty cells, so rows differ in length.
    auto sheet = Engine::FromJsonText<JsonDataSpreadSheet>(
        R"({"sheet":"Config","values":[["{Class_Config}","Name","Count"],["","abc"],["{END}"]]})");
    EXPECT_EQ(Json::parse(*ParseGoogleSpreadsheet::Parse(&sheet.values)),
              Json::parse(R"({"Config":{"Name":"abc","Count":""}})"));
}

// A cell with two markers shows the order of the tests: Class wins over End, and End over List.
// Null means that the text holds no marker, while NullValue stands for the "{NULL}" that the
// converter leaves in used rows.
TEST(ParseGoogleSpreadsheetTest, MarkerTypesAreTestedInOrderInAnyCase) {
    struct Case {
        const char* text;
        TypeTitle type;
    };
    const std::vector<Case> cases{
        {"{Class_A}", TypeTitle::Class},
        {"{class_a}", TypeTitle::Class},
        {"{ClassIn_B}", TypeTitle::ClassIn},  // "{CLASSIN_" does not contain "{CLASS_"
        {"classin_B}", TypeTitle::ClassIn},   // no brace needed
        {"{End}", TypeTitle::End},
        {"{List_Items}", TypeTitle::List},
        {"{NULL}", TypeTitle::NullValue},
        {"{null}", TypeTitle::NullValue},
        {"{Class_A}{END}", TypeTitle::Class},
        {"{END}{LIST_X}", TypeTitle::End},
        {"", TypeTitle::Null},
        {"Class_A", TypeTitle::Null},
        {"plain", TypeTitle::Null},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseGoogleSpreadsheet::GetTypeTitle(c.text), c.type) << c.text;
}

}  // namespace
