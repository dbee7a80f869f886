// A text label. Rich-text tags stay in the text as written; showing them is the
// drawing backend's business. With rich text on, tags such as <b>,
// <color=#ff0000> or <alpha=#00> style the text and parsedText() is what
// remains to be shown.
#pragma once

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

    // The text without its tags (all of it when rich text is off).
    std::string parsedText() const;

private:
    std::string text_;
    bool richText_ = true;
    float fontSize_ = 36;
};

}  // namespace Engine::UI
