/*
 * Finds character borders in UTF-8 text by counting the bytes that start a character, so that the
 * hiding tag goes between whole characters.
 */
#include "game/ui/tutorial/Typewriter.h"

namespace Game::Tutorial {

namespace {
// A continuation byte (10xxxxxx) belongs to the character before it.
bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }
}  // namespace

std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (char byte : text)
        if (!Continues(byte)) ++count;
    return count;
}

std::size_t CharacterOffset(const std::string& text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Continues(text[i])) continue;
        // With a one-byte letter followed by a two-byte one, 1 gives offset 1, and 2 runs to the
        // end and gives 3.
        if (seen == characters) return i;
        ++seen;
    }
    return text.size();
}

std::string TypedText(const std::string& text, std::size_t shown) {
    const std::size_t cut = CharacterOffset(text, shown);
    return text.substr(0, cut) + kHiddenRestTag + text.substr(cut);
}

}  // namespace Game::Tutorial
