/*
 * Tests the depth check that runs over JSON text before it is parsed, and its use in ParseJson.
 * The check scans brackets without validating the text, so the cases include unclosed and stray
 * ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/Record.h"

namespace {

using Engine::kMaxJsonNesting;
using Engine::NestsTooDeep;

std::string Arrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonNesting, CountsTheBracketsOutsideStrings) {
    const std::string quotedBrackets = "[\"" + std::string(1000, '[') + "\"]";
    // The text is a string that begins with an escaped quote. Taking that quote for the end of the
    // string would count the 1000 braces after it as nesting.
    const std::string escapedQuote = "[\"\\\"" + std::string(1000, '{') + "\"]";
    // Square and curly brackets share one depth: each kind alone reaches half the limit, both
    // together reach it exactly, and one more brace exceeds it.
    const std::string mixed = std::string(kMaxJsonNesting / 2, '[') + std::string(kMaxJsonNesting / 2, '{');
    const struct {
        std::string text;
        bool tooDeep;
    } cases[] = {
        {"", false},
        {"{}", false},
        {Arrays(kMaxJsonNesting), false},
        {Arrays(kMaxJsonNesting + 1), true},
        {Arrays(kMaxJsonNesting) + Arrays(kMaxJsonNesting), false},  // side by side, not nested
        {std::string(kMaxJsonNesting + 1, '['), true},               // unclosed
        {mixed, false},
        {mixed + "{", true},
        {quotedBrackets, false},
        {escapedQuote, false},
        {"[\"" + std::string(2000, '['), false},  // an unclosed string holds the rest
        {std::string(1000, ']') + Arrays(kMaxJsonNesting), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(NestsTooDeep(c.text), c.tooDeep);
    }
}

TEST(JsonNesting, ParseJsonRefusesTooDeepAText) {
    EXPECT_EQ(Engine::ParseJson(Arrays(3)).dump(), "[[[]]]");
    EXPECT_THROW((void)Engine::ParseJson(Arrays(100000)), Engine::RecordError);
    EXPECT_THROW((void)Engine::ParseJson("{"), Engine::Json::parse_error);
}

}  // namespace
