/*
 * Finds colliders by asking those of each active object in the World, without a spatial index, so
 * the cost grows with the number of objects.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> hits;
    World::ForEachObject([&](GameObject* go) {
        if (!go->activeInHierarchy() || go->IsDestroyPending()) return true;
        for (Collider2D* c : go->GetComponents<Collider2D>())
            if (c->enabled() && !c->IsDestroyPending() && c->OverlapPoint(point)) hits.push_back(c);
        return true;
    });
    // Stable, so colliders of equal z stay in the order they were found, which decides what
    // OverlapPoint returns.
    std::stable_sort(hits.begin(), hits.end(),
                     [](Collider2D* a, Collider2D* b) { return a->transform()->position().z < b->transform()->position().z; });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    auto hits = OverlapPointAll(point);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace Engine
