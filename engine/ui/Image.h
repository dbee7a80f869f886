// A UI image: a sprite by name, tinted by the graphic's colour; a filled
// image shows only the fill amount of itself (bars, timers), cut from its
// fill origin: for the straight methods 0 keeps the left or bottom end and 1
// the right or top end; for the radial one the sweep starts at the bottom (0),
// right (1), top (2) or left (3) and turns clockwise unless told otherwise.
#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    // Kept within [0, 1]; NaN counts as 0.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount > 1 ? 1 : (amount > 0 ? amount : 0); }

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace Engine::UI
