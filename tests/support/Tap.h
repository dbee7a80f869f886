// Taps UI elements as a player would: through Engine::Input, at the centre of
// the element's screen rectangle, with frames run so the event system sees
// the press and the release. Needs an enabled EventSystem in the scene.
#pragma once

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace IsleTest {

inline void RunFrames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) Engine::Application::Frame(dt, dt);
}

// The centre of the object's rectangle in screen pixels (the origin for a non-UI object).
inline Engine::Vector2 ScreenCentre(const Engine::GameObject* object) {
    const auto* rect = object ? dynamic_cast<const Engine::RectTransform*>(object->transform()) : nullptr;
    if (!rect) return {};
    const Engine::Rect r = Engine::UI::RectTransformUtility::GetScreenRect(*rect);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// Presses the mouse at the point, runs a frame, releases, then runs
// `framesAfter` frames (at least one, the release's).
inline void TapAt(Engine::Vector2 point, int framesAfter = 1) {
    Engine::Input::MovePointer(point);
    Engine::Input::PressMouseButton(0);
    RunFrames(1);
    Engine::Input::ReleaseMouseButton(0);
    RunFrames(framesAfter > 0 ? framesAfter : 1);
}

inline void Tap(const Engine::GameObject* object, int framesAfter = 1) {
    TapAt(ScreenCentre(object), framesAfter);
}

// One finger down and, a frame later, up where the main camera shows the world object (a factory or a
// marker on the map), then two frames for the map's router and what it opens.
inline void TapOnMap(const Engine::GameObject* object) {
    const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(object->transform()->position());
    Engine::Input::BeginTouch(0, {at.x, at.y});
    RunFrames(1);
    Engine::Input::EndTouch(0);
    RunFrames(2);
}

// A held drag from `from` to `to` in `steps` moves, one frame each, then the release.
inline void DragAt(Engine::Vector2 from, Engine::Vector2 to, int steps = 4) {
    Engine::Input::MovePointer(from);
    Engine::Input::PressMouseButton(0);
    RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(steps);
        Engine::Input::MovePointer(from + (to - from) * k);
        RunFrames(1);
    }
    Engine::Input::ReleaseMouseButton(0);
    RunFrames(1);
}

}  // namespace IsleTest
