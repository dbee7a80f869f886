/*
 * Shifts the camera on each frame of a drag by the gap between the stored world point and the one
 * now under the pointer. Update follows press, hold and release, and GetNewCamera turns the two
 * points into a position clamped on x and y, with z unchanged.
 */
#include "framework/ui/camera/CameraDrag.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Pelm::UI {

namespace {

// Low bound first, then the high one, so a range given the wrong way round
// still gives a number (the high bound) rather than undefined behaviour.
float Clamp(float v, float lo, float hi) {
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    return v;
}

bool PointerOverUi() {
    auto* events = Engine::UI::EventSystem::current();
    return events && events->IsPointerOverGameObject();
}

}  // namespace

Engine::Vector3 CameraDrag::PointerInWorld() const {
    const Engine::Camera* camera = Engine::Camera::main();
    return camera ? camera->ScreenToWorldPoint(Engine::Input::mousePosition()) : Engine::Vector3{};
}

Engine::Vector3 CameraDrag::GetNewCamera() const {
    const Engine::Vector3 p = PointerInWorld();
    const Engine::Vector3 c = _cameraTransform ? _cameraTransform->position() : Engine::Vector3{};
    // With a stored x of 5, a pointer x of 3 and a camera x of 10, the result is 5 - 3 + 10 = 12
    // if the range allows it: pulling left moves the camera right.
    return {Clamp(_mousePosition.x - p.x + c.x, _offsetX.x, _offsetX.y), Clamp(_mousePosition.y - p.y + c.y, _offsetY.x, _offsetY.y),
            c.z};
}

void CameraDrag::Update() {
    using Engine::Input;
    if (Input::touchCount() >= 2) {
        _isDrag = false;
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        if (PointerOverUi()) return;
        _isDrag = true;
        _mousePosition = PointerInWorld();
    } else if (Input::GetMouseButtonUp(0)) {
        _isDrag = false;
    } else if (_isDrag) {
        if (auto* t = _cameraTransform.get()) t->SetPosition(GetNewCamera());
        // Must be read after the move, because shifting the camera changes which world point lies
        // under the pointer, and the next frame measures from this one.
        _mousePosition = PointerInWorld();
    }
}

}  // namespace Pelm::UI
