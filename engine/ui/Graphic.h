// Something drawn in the UI with a colour (images and labels derive from it).
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine::UI {

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

private:
    Color color_;
};

}  // namespace Engine::UI
