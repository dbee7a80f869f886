// Setters for one coordinate of a transform, UI rectangle or colour.
#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace Pelm::Extension {

inline void SetX(Engine::Transform& t, float x) { auto p = t.position(); p.x = x; t.SetPosition(p); }
inline void SetY(Engine::Transform& t, float y) { auto p = t.position(); p.y = y; t.SetPosition(p); }
inline void SetZ(Engine::Transform& t, float z) { auto p = t.position(); p.z = z; t.SetPosition(p); }
inline void SetLocalX(Engine::Transform& t, float x) { auto p = t.localPosition(); p.x = x; t.SetLocalPosition(p); }
inline void SetLocalY(Engine::Transform& t, float y) { auto p = t.localPosition(); p.y = y; t.SetLocalPosition(p); }
inline void SetLocalZ(Engine::Transform& t, float z) { auto p = t.localPosition(); p.z = z; t.SetLocalPosition(p); }
inline void SetAnchoredX(Engine::RectTransform& r, float x) {
    auto p = r.anchoredPosition();
    p.x = x;
    r.SetAnchoredPosition(p);
}
inline void SetAnchoredY(Engine::RectTransform& r, float y) {
    auto p = r.anchoredPosition();
    p.y = y;
    r.SetAnchoredPosition(p);
}
// Keeps red, green and blue.
inline void SetAlpha(Engine::UI::Graphic& g, float alpha) {
    auto c = g.color();
    c.a = alpha;
    g.SetColor(c);
}

}  // namespace Pelm::Extension

namespace RectTransformExtensions {

// Resizes around the pivot: the lower-left offset moves by d * pivot and the
// upper-right by d * (1 - pivot), d being the change in size.
inline void SetSize(Engine::RectTransform& r, Engine::Vector2 size) {
    const Engine::Rect current = r.rect();
    const Engine::Vector2 d{size.x - current.width, size.y - current.height};
    const Engine::Vector2 pivot = r.pivot();
    r.SetOffsetMin({r.offsetMin().x - d.x * pivot.x, r.offsetMin().y - d.y * pivot.y});
    r.SetOffsetMax({r.offsetMax().x + d.x * (1 - pivot.x), r.offsetMax().y + d.y * (1 - pivot.y)});
}
inline void SetWidth(Engine::RectTransform& r, float width) { SetSize(r, {width, r.rect().height}); }
inline void SetHeight(Engine::RectTransform& r, float height) { SetSize(r, {r.rect().width, height}); }
inline void SetLeft(Engine::RectTransform& r, float left) { r.SetOffsetMin({left, r.offsetMin().y}); }
inline void SetTop(Engine::RectTransform& r, float top) { r.SetOffsetMax({r.offsetMax().x, -top}); }

}  // namespace RectTransformExtensions
