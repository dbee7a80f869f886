#include "engine/ui/Text.h"

#include <cctype>

namespace Engine::UI {

// A tag is "<" + optional "/" or "#" + a letter + anything but "<" up to ">".
// Anything else with a "<" in it ("a < b", "<3") is plain text.
std::size_t Text::TagLength(const std::string& s, std::size_t at) {
    std::size_t i = at + 1;
    if (i < s.size() && (s[i] == '/' || s[i] == '#')) ++i;
    if (i >= s.size() || !std::isalpha(static_cast<unsigned char>(s[i]))) return 0;
    for (; i < s.size(); ++i) {
        if (s[i] == '>') return i - at + 1;
        if (s[i] == '<') return 0;
    }
    return 0;
}

std::string Text::parsedText() const {
    if (!richText_) return text_;
    std::string out;
    out.reserve(text_.size());
    for (std::size_t i = 0; i < text_.size();) {
        if (text_[i] == '<') {
            if (std::size_t n = TagLength(text_, i)) {
                i += n;
                continue;
            }
        }
        out.push_back(text_[i]);
        ++i;
    }
    return out;
}

}  // namespace Engine::UI
