// Turns spreadsheet rows into JSON text. The sheet is laid out in blocks that
// marker cells (cell 0 of a row) open and close:
//
//   {Class_Config} | Name | Count      a class: field names, values in the row below
//                  | abc  | 5
//   {List_Items}   | Id   | Title      a list: column names, one element per row
//                  | 1    | First
//   {END}                              closes the class
//
// Inside a class, "{ClassIn_Name}" opens a nested class and list headers add
// lists. Every value is written as a JSON string. Converted headers and the
// "{END}" rows that closed a class get the marker "{NULL}" in the rows, so
// enclosing scans pass over them.
//
// A sheet that would not make a well-formed document (a class header with no
// row below it, a class with no fields and no members, a list with no columns
// or no element row, a sheet with no class and no list, a cell that is not
// UTF-8) is reported by std::invalid_argument naming the row, counted from 1
// as in the spreadsheet; the rows are then left as they were.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PelmLibrary::GoogleSheets {

class ParseGoogleSpreadsheet {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;

    // Null (C++ has NULL as a macro) 0, Class 1, ClassIn 2, List 3, End 4, NullValue 5.
    enum class TypeTitle : int { Null = 0, Class = 1, ClassIn = 2, List = 3, End = 4, NullValue = 5 };

    static constexpr std::string_view _nullValue = "{NULL}";

    // Null rows give null. On success the rows' converted markers read "{NULL}".
    static std::optional<std::string> Parse(Rows* rows);

    // What a marker cell opens or closes, tested in this order on its upper-case
    // text: "{CLASS_", "CLASSIN_", "{END}", "{LIST_", "{NULL}"; anything else is a plain row.
    static TypeTitle GetTypeTitle(std::string_view text);

private:
    static std::string ParseClass(Rows& rows, std::size_t row);
    static std::string ParseList(Rows& rows, std::size_t row);
};

}  // namespace PelmLibrary::GoogleSheets
