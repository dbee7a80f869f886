// A text label. Rich-text tags stay in the text as written; showing them is the
// drawing backend's business.
#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace Engine::UI
