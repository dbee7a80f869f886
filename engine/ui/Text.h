// A text label. Rich-text tags stay in the text as written; showing them is the
// drawing backend's business. With rich text on, tags such as <b>,
// <color=#ff0000> or <alpha=#00> style the text and parsedText() is what
// remains to be shown.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    bool richText() const { return richText_; }
    void SetRichText(bool value) { richText_ = value; }

    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }

    // Where the lines sit in the rectangle.
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a) { alignment_ = a; }
    // Long lines break at spaces to fit the rectangle's width.
    bool wordWrapping() const { return wrap_; }
    void SetWordWrapping(bool value) { wrap_ = value; }
    // The size shrinks, down to the minimum, until the text fits its rectangle.
    bool bestFit() const { return bestFit_; }
    void SetBestFit(bool value) { bestFit_ = value; }
    float fontSizeMin() const { return fontSizeMin_; }
    void SetFontSizeMin(float size) { fontSizeMin_ = size; }

    // The text without its tags (all of it when rich text is off).
    std::string parsedText() const;

    // The length of the rich-text tag that starts at `at`, or 0 when the "<"
    // there is plain text. The drawing backend styles by the same rule.
    static std::size_t TagLength(const std::string& s, std::size_t at);

private:
    std::string text_;
    bool richText_ = true;
    float fontSize_ = 36;
    Alignment alignment_ = Alignment::Center;
    bool wrap_ = true;
    bool bestFit_ = false;
    float fontSizeMin_ = 10;
};

}  // namespace Engine::UI
