/*
 * Converts marked spreadsheet rows to JSON text by recursive descent over one working copy of the
 * rows. Parse scans for class and list headers; ParseClass calls itself for nested classes and
 * ParseList for lists. The scans share progress only through the rows: a converted header or
 * closing row is overwritten with the null marker, so an outer scan that walks the same rows again
 * skips it. Each finished block ends in a comma and a line break, and the code that closes the
 * surrounding object or array removes the last comma.
 */
#include "framework/library/ParseGoogleSpreadsheet.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace PelmLibrary::GoogleSheets {

namespace {

using Rows = ParseGoogleSpreadsheet::Rows;
using TypeTitle = ParseGoogleSpreadsheet::TypeTitle;

// Objects collected under a class name, names in order of first appearance.
struct Collected {
    std::string name;
    std::size_t row;  // where the name first appeared, for messages
    std::vector<std::string> objects;
};

[[noreturn]] void Fail(const std::string& message) { throw std::invalid_argument(message); }

// Row indexes count from 0 in the code, so index 4 reads as row 5 in a message.
std::string RowText(std::size_t row) { return "row " + std::to_string(row + 1); }

// Decodes each sequence from its lead byte, which gives the length and the top bits, then adds 6
// bits per continuation byte. The bytes C3 A9 give point 0xE9 and pass.
bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t point;
        if ((c >> 5) == 0x6) {
            length = 2;
            point = c & 0x1Fu;
        } else if ((c >> 4) == 0xE) {
            length = 3;
            point = c & 0x0Fu;
        } else if ((c >> 3) == 0x1E) {
            length = 4;
            point = c & 0x07u;
        } else {
            return false;
        }
        if (s.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next >> 6) != 0x2) return false;
            point = (point << 6) | (next & 0x3Fu);
        }
        // The shortest form is required: C0 80 decodes to 0 in two bytes, below 0x80, and fails.
        // Surrogate code points and values above 0x10FFFF are refused too.
        const bool overlong = (length == 2 && point < 0x80) || (length == 3 && point < 0x800) ||
                              (length == 4 && point < 0x10000);
        if (overlong || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// A JSON string of the text, escaped so that no cell can end it early or add members.
void AppendQuoted(std::string& out, std::string_view text, std::size_t row, std::size_t cell) {
    if (!IsUtf8(text)) Fail(RowText(row) + ", cell " + std::to_string(cell + 1) + " is not valid UTF-8");
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(ch) < 0x20) {
                    out += "\\u00";
                    out += kHex[(ch >> 4) & 0xF];
                    out += kHex[ch & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void AppendKey(std::string& out, std::string_view name, std::size_t row, std::size_t cell) {
    AppendQuoted(out, name, row, cell);
    out += ':';
}

std::string RemoveAll(std::string text, std::string_view what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
    return text;
}

std::string RemoveChars(std::string text, std::string_view chars) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text)
        if (chars.find(ch) == std::string_view::npos) out += ch;
    return out;
}

std::string FieldName(const std::string& cell) { return RemoveChars(cell, " _"); }

// The marker is recognised in any letter case but taken off only as written here.
std::string ClassName(const std::string& marker, bool nested) {
    // Only the opening text and the closing braces go, so {Class_Big_Box} gives Big_Box with its
    // inner underscore.
    return RemoveChars(RemoveAll(marker, nested ? "{ClassIn_" : "{Class_"), "}");
}

// {List_Items} becomes ListItems, with the same List prefix that AppendCollected gives repeated
// classes.
std::string ListKey(const std::string& marker) { return RemoveChars(marker, "{}_"); }

// The markers that end a list's element rows. ParseList leaves such a row as it is, so the
// enclosing scan still acts on it.
bool EndsBlock(TypeTitle type) {
    return type == TypeTitle::Class || type == TypeTitle::ClassIn || type == TypeTitle::List || type == TypeTitle::End;
}

// A repeated name joins its existing entry, which keeps the position and row of the first
// appearance.
void Collect(std::vector<Collected>& collected, std::string name, std::size_t row, std::string object) {
    for (Collected& c : collected) {
        if (c.name == name) {
            c.objects.push_back(std::move(object));
            return;
        }
    }
    collected.push_back(Collected{std::move(name), row, {std::move(object)}});
}

// One object under its name; several under "List" and the name, as an array.
void AppendCollected(std::string& text, const std::vector<Collected>& collected) {
    for (const Collected& c : collected) {
        // Two classes named Item become ListItem with an array of both; a single one stays a plain
        // object under Item.
        if (c.objects.size() == 1) {
            AppendKey(text, c.name, c.row, 0);
            text += '\n';
            text += c.objects.front();
        } else {
            AppendKey(text, "List" + c.name, c.row, 0);
            text += "[\n";
            for (const std::string& object : c.objects) text += object;
            text.erase(text.size() - 2, 1);  // the comma after the last object
            text += "],\n";
        }
    }
}

}  // namespace

ParseGoogleSpreadsheet::TypeTitle ParseGoogleSpreadsheet::GetTypeTitle(std::string_view text) {
    std::string upper(text);
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    // A marker counts anywhere in the cell, and only ASCII letters were upper-cased.
    const auto has = [&upper](std::string_view marker) { return upper.find(marker) != std::string::npos; };
    if (has("{CLASS_")) return TypeTitle::Class;
    if (has("CLASSIN_")) return TypeTitle::ClassIn;
    if (has("{END}")) return TypeTitle::End;
    if (has("{LIST_")) return TypeTitle::List;
    if (has("{NULL}")) return TypeTitle::NullValue;
    return TypeTitle::Null;
}

std::optional<std::string> ParseGoogleSpreadsheet::Parse(Rows* rows) {
    if (!rows) return std::nullopt;
    // Worked on a copy, so a sheet reported as malformed keeps its markers.
    Rows work = *rows;

    std::string text = "{\n";
    std::vector<Collected> classes;
    // Rows that a class or list has already consumed are visited again and passed over, because
    // their markers now read {NULL}. Lists are written at once while classes are gathered, so
    // top-level lists come first in the output.
    for (std::size_t r = 0; r < work.size(); ++r) {
        if (work[r].empty()) continue;
        const TypeTitle type = GetTypeTitle(work[r][0]);
        if (type == TypeTitle::Class) {
            // The name must be read first, since ParseClass overwrites the header cell.
            std::string name = ClassName(work[r][0], false);
            std::string object = ParseClass(work, r);
            Collect(classes, std::move(name), r, std::move(object));
        } else if (type == TypeTitle::List) {
            text += ParseList(work, r);
        }
    }
    AppendCollected(text, classes);
    // Two characters are just the opening brace and its line break.
    if (text.size() <= 2) Fail("The sheet has no class and no list");
    text.erase(text.size() - 2, 1);  // the last comma
    text += "}\n";

    // The checks above should leave nothing malformed; this one makes sure.
    if (!nlohmann::json::accept(text)) Fail("The sheet does not convert to well-formed JSON");
    *rows = std::move(work);
    return text;
}

// The header row must not be empty, which both callers check: cell 0 is overwritten, and the cell
// count less 1 is the number of fields.
std::string ParseGoogleSpreadsheet::ParseClass(Rows& rows, std::size_t row) {
    std::string text = "{\n";
    rows[row][0] = std::string(_nullValue);
    if (row + 1 >= rows.size()) Fail("The class header in " + RowText(row) + " has no value row below it");

    const std::size_t fields = rows[row].size() - 1;
    for (std::size_t i = 1; i < rows[row].size(); ++i) {
        // The value row may be shorter than the header; a missing cell gives an empty string.
        const std::string& value = i < rows[row + 1].size() ? rows[row + 1][i] : std::string();
        AppendKey(text, FieldName(rows[row][i]), row, i);
        AppendQuoted(text, value, row + 1, i);
        text += ",\n";
    }

    std::vector<Collected> nested;
    bool hasMembers = false;
    // Starts at the value row itself, so a class without fields may have its first member directly
    // below the header. After a nested class returns, the loop goes on inside that class's rows:
    // with headers in rows 0 and 2 and {END} in rows 4 and 6, the nested call turns row 4 into
    // {NULL}, so this scan passes it and stops at 6.
    for (std::size_t r = row + 1; r < rows.size(); ++r) {
        if (rows[r].empty()) continue;
        const TypeTitle type = GetTypeTitle(rows[r][0]);
        if (type == TypeTitle::Class) break;  // left to the enclosing scan
        if (type == TypeTitle::End) {
            rows[r][0] = std::string(_nullValue);
            break;
        }
        // A second nested header met before an {END} becomes a child of the first, not its
        // sibling.
        if (type == TypeTitle::ClassIn) {
            std::string name = ClassName(rows[r][0], true);
            std::string object = ParseClass(rows, r);
            Collect(nested, std::move(name), r, std::move(object));
            hasMembers = true;
        } else if (type == TypeTitle::List) {
            text += ParseList(rows, r);
            hasMembers = true;
        }
    }
    AppendCollected(text, nested);

    // With nothing written, the text is only the brace and line break, and the comma removal below
    // would erase the brace.
    if (fields == 0 && !hasMembers) Fail("The class in " + RowText(row) + " has no fields and no members");
    text.erase(text.size() - 2, 1);  // the last comma
    text += "},\n";
    return text;
}

std::string ParseGoogleSpreadsheet::ParseList(Rows& rows, std::size_t row) {
    std::string text;
    // The key is taken before the marker cell is overwritten.
    AppendKey(text, ListKey(rows[row][0]), row, 0);
    text += "[\n";
    rows[row][0] = std::string(_nullValue);

    std::vector<std::string> columns;
    // Columns stop at the first empty header cell; cells to the right of it are ignored in the
    // element rows too.
    for (std::size_t i = 1; i < rows[row].size() && !rows[row][i].empty(); ++i) columns.push_back(FieldName(rows[row][i]));
    if (columns.empty()) Fail("The list in " + RowText(row) + " has no columns");

    std::size_t elements = 0;
    for (std::size_t r = row + 1; r < rows.size(); ++r) {
        if (rows[r].empty()) continue;
        if (EndsBlock(GetTypeTitle(rows[r][0]))) {
            if (elements == 0) Fail("The list in " + RowText(row) + " has no element rows");
            text.erase(text.size() - 2);  // the comma and line break after the last element
            text += "],\n";
            return text;
        }
        text += "{\n";
        for (std::size_t j = 1; j <= columns.size(); ++j) {
            AppendKey(text, columns[j - 1], row, j);
            AppendQuoted(text, j < rows[r].size() ? rows[r][j] : std::string(), r, j);
            text += ",\n";
        }
        text.erase(text.size() - 2, 1);  // the last comma
        text += "},\n";
        ++elements;
    }
    if (elements == 0) Fail("The list in " + RowText(row) + " has no element rows");
    // The end of the sheet closes the list just as a marker row does.
    text.erase(text.size() - 2);
    text += "],\n";
    return text;
}

}  // namespace PelmLibrary::GoogleSheets
