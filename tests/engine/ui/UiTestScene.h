// Builds small UI trees for the UI tests: a canvas over the screen and
// rectangles placed by anchors, pivot, position and size.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace IsleTest {

inline Engine::RectTransform* RectOf(Engine::GameObject* go) { return dynamic_cast<Engine::RectTransform*>(go->transform()); }

inline Engine::GameObject* MakeCanvas(std::string name = "canvas") {
    auto* go = Engine::GameObject::Create(std::move(name), true);
    go->AddComponent<Engine::UI::Canvas>();
    return go;
}

// A rectangle of `size` whose pivot sits at `position` from the parent's anchor point.
inline Engine::GameObject* MakeRect(const std::string& name, Engine::GameObject* parent, Engine::Vector2 position,
                                    Engine::Vector2 size, Engine::Vector2 anchor = {0.5f, 0.5f},
                                    Engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto* go = Engine::GameObject::Create(name, parent->transform(), true);
    auto* r = RectOf(go);
    r->SetAnchorMin(anchor);
    r->SetAnchorMax(anchor);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return go;
}

}  // namespace IsleTest
