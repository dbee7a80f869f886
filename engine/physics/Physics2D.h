// 2D point queries over the colliders of every loaded scene. Colliders on
// inactive objects, disabled colliders and objects about to be destroyed are
// not found.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Collider2D;

class Physics2D {
public:
    // One collider under the point: the one with the lowest world z (nearest
    // the camera), the first found among equals; null when none.
    static Collider2D* OverlapPoint(Vector2 point);
    // Every collider under the point, lowest z first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
};

}  // namespace Engine
