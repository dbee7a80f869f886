// Something drawn in the UI with a colour (images and labels derive from it).
// A graphic with raycastTarget on catches the pointer (see EventSystem).
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class Canvas;

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Null when the object is not a UI rectangle.
    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

private:
    Color color_;
    bool raycastTarget_ = true;
};

}  // namespace Engine::UI
