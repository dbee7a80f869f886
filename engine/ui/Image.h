// A UI image: a sprite by name, tinted by the graphic's colour; a filled
// image shows only the fill amount of itself (bars, timers).
#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }

    // Kept within [0, 1]; NaN counts as 0.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount > 1 ? 1 : (amount > 0 ? amount : 0); }

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
};

}  // namespace Engine::UI
