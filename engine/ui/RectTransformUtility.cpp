/*
 * Computes where a rectangle stands on the screen by climbing to its root and composing origins
 * and scales on the way back down. The root's placement depends on its canvas and render mode; a
 * parent that is not a RectTransform also ends the climb. Two opposite corners are then mapped to
 * pixels, and the hit test uses the resulting rectangle.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

namespace {

// Maps a rectangle's local space (its pivot at the origin) to the screen.
struct Placement {
    Vector2 origin;
    Vector2 scale{1, 1};
    Vector2 Map(Vector2 p) const { return {origin.x + p.x * scale.x, origin.y + p.y * scale.y}; }
};

Placement Place(const RectTransform& rt) {
    const auto* parent = dynamic_cast<const RectTransform*>(rt.parent());
    const Vector3 s = rt.localScale();
    if (!parent) {
        auto* canvas = rt.gameObject()->GetComponent<Canvas>();
        if (canvas && canvas->renderMode() == Canvas::RenderMode::WorldSpace) {
            // World units through the main camera; without one, as a plain root rectangle.
            if (const Camera* camera = Camera::main(); camera && camera->orthographicSize() > 0) {
                // The view is twice orthographicSize high, so 1080 pixels at size 5 give 108
                // pixels per world unit.
                const float pixels = static_cast<float>(Screen::height()) / (2 * camera->orthographicSize());
                const Vector3 at = camera->WorldToScreenPoint(rt.position());
                return {{at.x, at.y}, {s.x * pixels, s.y * pixels}};
            }
        } else if (canvas) {
            canvas->Refresh();
            const Rect r = rt.rect();
            Placement p{{0, 0}, {s.x, s.y}};
            // Cancels the rectangle's own offset: with r.x at -960 and scale 1 the origin is 960,
            // and the left edge maps to 0.
            p.origin = {-r.x * s.x, -r.y * s.y};
            return p;
        }
        const Vector3 lp = rt.localPosition();
        return {{lp.x, lp.y}, {s.x, s.y}};
    }
    const Placement up = Place(*parent);
    const Rect pr = parent->rect();
    const Vector2 amin = rt.anchorMin(), amax = rt.anchorMax(), pivot = rt.pivot();
    // The pivot picks a point between the anchors: anchors 0 and 1 with pivot 0.5 give the
    // parent's middle.
    const Vector2 anchor{amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
    const Vector3 lp = rt.localPosition();
    const Vector2 local{pr.x + pr.width * anchor.x + rt.anchoredPosition().x + lp.x,
                        pr.y + pr.height * anchor.y + rt.anchoredPosition().y + lp.y};
    return {up.Map(local), {up.scale.x * s.x, up.scale.y * s.y}};
}

}  // namespace

Rect RectTransformUtility::GetScreenRect(const RectTransform& rect) {
    const Placement p = Place(rect);
    const Rect r = rect.rect();
    const Vector2 a = p.Map({r.x, r.y});
    const Vector2 b = p.Map({r.x + r.width, r.y + r.height});
    // A negative scale swaps the corners, so they are sorted to keep the width from going
    // negative.
    const float x0 = a.x < b.x ? a.x : b.x, x1 = a.x < b.x ? b.x : a.x;
    const float y0 = a.y < b.y ? a.y : b.y, y1 = a.y < b.y ? b.y : a.y;
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    return GetScreenRect(rect).Contains(screenPoint);
}

}  // namespace Engine::UI
