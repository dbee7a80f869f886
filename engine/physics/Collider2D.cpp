/*
 * Tests world points against boxes aligned with the world axes and circles, reading position and
 * scale from the transform on each call, so nothing is cached.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace Engine {

// Absolute values keep the extents of a mirrored object positive; WorldCentre uses the signed
// scale, so the offset is mirrored too.
Vector2 Collider2D::WorldScale() const {
    const Vector3 s = transform()->lossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

Vector2 Collider2D::WorldCentre() const {
    const Vector3 p = transform()->position();
    const Vector3 s = transform()->lossyScale();
    return {p.x + offset_.x * s.x, p.y + offset_.y * s.y};
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    const Vector2 c = WorldCentre();
    const Vector2 s = WorldScale();
    const float hx = std::fabs(size_.x) * s.x * 0.5f;
    const float hy = std::fabs(size_.y) * s.y * 0.5f;
    return std::fabs(point.x - c.x) <= hx && std::fabs(point.y - c.y) <= hy;
}

bool CircleCollider2D::OverlapPoint(Vector2 point) const {
    const Vector2 c = WorldCentre();
    const Vector2 s = WorldScale();
    const float r = std::fabs(radius_) * std::max(s.x, s.y);
    const float dx = point.x - c.x, dy = point.y - c.y;
    // Compares squares, which avoids a square root.
    return dx * dx + dy * dy <= r * r;
}

}  // namespace Engine
