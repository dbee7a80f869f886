// What the window tests share: finding a part of a screen by the path of names,
// a press that must land on what it presses, and the geometry of a layout check.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace IsleTest::WindowKit {

// The descendant at the path of names ("PaymentButtons/Gold"), skipping objects on their way out;
// null when a part of the path is missing.
Engine::GameObject* Descendant(Engine::GameObject* root, const std::string& path);

// A tap on the object's centre, checked to land on the object itself (or on something of it), not on
// whatever lies over it; `what` names it in the failure.
void PressCentre(Engine::GameObject* object, const std::string& what);

// The object and every active descendant of it (none when the object itself is inactive).
std::vector<Engine::GameObject*> ActiveDescendants(Engine::GameObject* root);

// The object's rectangle on the screen.
Engine::Rect ScreenRect(Engine::GameObject* object);
// Half a unit of slack either way, for the sums of floats behind the rectangles.
bool Inside(const Engine::Rect& inner, const Engine::Rect& outer);
bool Overlap(const Engine::Rect& a, const Engine::Rect& b);
// One of the two lies within the other (a label on its button): part of it, not covering it.
bool Related(const Engine::GameObject* a, const Engine::GameObject* b);
// "Canvas/Window/Panel/..." for failure messages.
std::string PathOf(Engine::GameObject* object);

}  // namespace IsleTest::WindowKit
