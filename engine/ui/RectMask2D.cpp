/*
 * Finds the visible area by moving each edge of the mask's screen rectangle inwards by its
 * padding.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

RectTransform* RectMask2D::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect RectMask2D::GetClipRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    const Rect r = RectTransformUtility::GetScreenRect(*rt);
    // The padding is in the mask's own units; the screen rectangle is scaled.
    const Rect local = rt->rect();
    // 200 units drawn 400 pixels wide give 2, so a padding of 10 cuts 20 pixels; a zero width must
    // not be divided by.
    const float sx = local.width != 0 ? r.width / local.width : 1;
    const float sy = local.height != 0 ? r.height / local.height : 1;
    const float x0 = r.x + padding_.left * sx;
    const float y0 = r.y + padding_.bottom * sy;
    // Paddings wider than the mask leave a zero width, not a negative one.
    const float x1 = std::max(x0, r.x + r.width - padding_.right * sx);
    const float y1 = std::max(y0, r.y + r.height - padding_.top * sy);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Engine::UI
