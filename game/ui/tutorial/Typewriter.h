// The typewriter's text: the first characters of a page shown, the rest laid out but invisible
// behind an alpha tag. A character is a code point of the UTF-8 text, so a letter of two or more
// bytes is never cut in two.
#pragma once

#include <cstddef>
#include <string>

namespace Game::Tutorial {

inline constexpr const char* kHiddenRestTag = "<alpha=#00>";

// The number of characters (code points) of the text.
std::size_t CharacterCount(const std::string& text);

// The byte offset where the character after the first `characters` begins (the text's size past the end).
std::size_t CharacterOffset(const std::string& text, std::size_t characters);

// The first `shown` characters, the tag, then the rest of the text.
std::string TypedText(const std::string& text, std::size_t shown);

}  // namespace Game::Tutorial
