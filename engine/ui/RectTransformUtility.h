// Where UI rectangles stand on the screen. Rectangles are placed by their
// anchors, pivots, anchored positions and local scales (rotation is not
// drawn); a root canvas covers the screen with its lower-left corner at
// pixel (0, 0), a canvas in world space stands where the main camera sees it,
// and a root rectangle without a canvas stands at its local position. The engine keeps a rectangle's local position apart from its
// anchored position, so local moves (toggles and tweens move UI that way
// too) add to it.
#pragma once

#include "engine/core/Math.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class RectTransformUtility {
public:
    // The rectangle in screen pixels.
    static Rect GetScreenRect(const RectTransform& rect);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
};

}  // namespace Engine::UI
