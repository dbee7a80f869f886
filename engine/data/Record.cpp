/*
 * Guards JSON parsing with a nesting check and builds the texts used in record errors and logs.
 * Both parse functions run the check before the library builds a document. PathText turns a chain
 * of path steps into readable text, which ThrowWrongKind puts in front of its message.
 */
#include "engine/data/Record.h"

#include <charconv>
#include <cstring>
#include <system_error>

#include "engine/core/Debug.h"

namespace Engine {

// One pass over the bytes, with no recursion and no allocation, so the depth of the input costs no
// stack here.
bool NestsTooDeep(std::string_view text) {
    std::size_t depth = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char c = *p++;
        if (c == '"') {
            while (p < end && *p != '"') {
                // Steps over the escaped character, so the \" in "a\"]" does not end the string.
                // The length test keeps p from passing end when the text stops at a backslash.
                if (*p == '\\' && end - p > 1) ++p;
                ++p;
            }
            if (p < end) ++p;
        } else if (c == '[' || c == '{') {
            // 512 open brackets pass; the 513th is refused.
            if (++depth > kMaxJsonNesting) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is ignored, so the unsigned count cannot wrap. Bracket
            // kinds are not matched; that is left to the parser.
            --depth;
        }
    }
    return false;
}

Json ParseJson(std::string_view text) {
    if (NestsTooDeep(text))
        throw RecordError("the text nests deeper than " + std::to_string(kMaxJsonNesting) + " levels");
    return Json::parse(text.begin(), text.end());
}

}  // namespace Engine

namespace Engine::detail {

std::string PathText(const RecordPath& path) {
    std::vector<const RecordPath*> steps;
    // The links run from the value up to the root, so the steps are collected first and then
    // written in reverse: Island, Products, 3 gives Island.Products[3].
    for (const RecordPath* p = &path; p != nullptr; p = p->parent) steps.push_back(p);
    std::string text;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const RecordPath& step = **it;
        switch (step.kind) {
            case RecordPath::Kind::Root:
                text += step.name;
                break;
            case RecordPath::Kind::Field:
                text += '.';
                text += step.name;
                break;
            case RecordPath::Kind::Index:
                text += '[';
                text += std::to_string(step.index);
                text += ']';
                break;
            case RecordPath::Kind::Key:
                text += "[\"";
                text += step.name;
                text += "\"]";
                break;
        }
    }
    return text;
}

void ThrowWrongKind(const RecordPath& path, std::string_view expected, const Json& got) {
    std::string message = PathText(path);
    message += ": expected ";
    message += expected;
    message += ", got ";
    message += got.type_name();
    throw RecordError(message);
}

void ReportBadNumbers(const WriteContext& context) {
    std::string message = context.firstBadNumber + ": a non-finite number was written as 0";
    // The first number is named by its path and the rest are counted: three bad numbers give "(and
    // 2 more in this record)".
    if (context.badNumbers > 1)
        message += " (and " + std::to_string(context.badNumbers - 1) + " more in this record)";
    Debug::LogError(message);
}

std::string DumpCompact(const Json& json) {
    // Invalid UTF-8 in a text field becomes U+FFFD rather than failing the whole write.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ParseRecordText(std::string_view text, std::string_view recordName) {
    if (NestsTooDeep(text))
        throw RecordError(std::string(recordName) + ": the text nests deeper than " +
                          std::to_string(kMaxJsonNesting) + " levels");
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // Turns the library's exception into RecordError with the record's name; ParseJson lets it
        // through unchanged.
        throw RecordError(std::string(recordName) + ": the text is not valid JSON (" + e.what() + ")");
    }
}

}  // namespace Engine::detail
