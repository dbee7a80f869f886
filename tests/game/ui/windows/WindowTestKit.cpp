/*
 * Searches the object tree by names, presses objects after asking the event system what lies at
 * their centre, and compares screen rectangles. The functions keep no state; those that take
 * rectangles work on values from ScreenRect, which are out of date once the layout moves.
 */
#include "game/ui/windows/WindowTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/Tap.h"

namespace IsleTest::WindowKit {

namespace {
constexpr float kSlack = 0.5f;

// The climb starts at the object itself, so an object lies within itself.
bool Within(const Engine::GameObject* object, const Engine::GameObject* ancestor) {
    for (const Engine::Transform* t = object->transform(); t != nullptr; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}
}  // namespace

Engine::GameObject* Descendant(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* current = root;
    std::size_t begin = 0;
    while (current != nullptr && begin <= path.size()) {
        // For "PaymentButtons/Gold" the first name ends at 14 and the second runs from 15 to 19;
        // `begin` then becomes 20, past the size of 19, and the loop ends.
        const std::size_t end = std::min(path.find('/', begin), path.size());
        const std::string name = path.substr(begin, end - begin);
        Engine::GameObject* next = nullptr;
        // Among children of the same name the first one wins, and inactive ones are found too.
        for (Engine::Transform* child : current->transform()->children())
            if (child->gameObject()->name() == name && !child->gameObject()->IsDestroyPending()) {
                next = child->gameObject();
                break;
            }
        current = next;
        begin = end + 1;
    }
    return current;
}

void PressCentre(Engine::GameObject* object, const std::string& what) {
    const std::vector<Engine::GameObject*> hits = Engine::UI::EventSystem::RaycastAll(ScreenCentre(object));
    // The first hit is taken as the one that receives the press. A failed check does not stop the
    // tap below.
    EXPECT_TRUE(!hits.empty() && Within(hits.front(), object)) << "a press beside " << what;
    Tap(object);
}

std::vector<Engine::GameObject*> ActiveDescendants(Engine::GameObject* root) {
    std::vector<Engine::GameObject*> out;
    std::vector<Engine::Transform*> stack{root->transform()};
    while (!stack.empty()) {
        Engine::Transform* t = stack.back();
        stack.pop_back();
        // Leaving out an inactive object leaves out its whole subtree, as its children are never
        // pushed.
        if (!t->gameObject()->activeInHierarchy()) continue;
        out.push_back(t->gameObject());
        for (Engine::Transform* child : t->children()) stack.push_back(child);
    }
    return out;
}

// The object must have a RectTransform; ExpectLaidOut filters with RectOf before it measures
// descendants.
Engine::Rect ScreenRect(Engine::GameObject* object) {
    return Engine::UI::RectTransformUtility::GetScreenRect(
        *dynamic_cast<Engine::RectTransform*>(object->transform()));
}

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    // With an outer edge at 100, an inner edge at 100.4 still counts as inside and one at 100.6
    // does not.
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    // Here the slack forgives a small overlap: if `a` ends at 100, a `b` starting at 99.6 only
    // touches it, while one starting at 99 overlaps, provided they also meet on the other axis.
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

bool Related(const Engine::GameObject* a, const Engine::GameObject* b) {
    return Within(a, b) || Within(b, a);
}

std::string PathOf(Engine::GameObject* object) {
    std::string path = object->name();
    for (Engine::Transform* t = object->transform()->parent(); t != nullptr; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace IsleTest::WindowKit
