/*
 * Finds a graphic's rectangle by a checked cast of its transform, and its canvas through the
 * parents.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace Engine::UI
