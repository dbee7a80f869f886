// Clips its subtree to its own rectangle, shrunk by a padding on each side;
// the pointer does not reach what the mask cuts away.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

// Insets from the left, bottom, right and top edges.
struct RectPadding {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const RectPadding&) const = default;
};

inline RectPadding Lerp(RectPadding a, RectPadding b, double k) {
    auto f = [k](float x, float y) { return static_cast<float>(x + (y - x) * k); };
    return {f(a.left, b.left), f(a.bottom, b.bottom), f(a.right, b.right), f(a.top, b.top)};
}

class RectMask2D : public Behaviour {
public:
    RectPadding padding() const { return padding_; }
    void SetPadding(RectPadding p) { padding_ = p; }

    RectTransform* rectTransform() const;
    // What stays visible, in screen pixels (empty when the padding meets in the middle).
    Rect GetClipRect() const;

private:
    RectPadding padding_;
};

}  // namespace Engine::UI
