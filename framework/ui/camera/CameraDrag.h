// Pans a 2D camera with the pointer so the grabbed world point stays under
// it, within a rectangle of camera positions. A press on the UI grabs
// nothing; a second finger ends the drag until the next press.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Pelm::UI {

class CameraDrag : public Engine::Behaviour {
public:
    // The camera position that keeps the grabbed point under the pointer.
    Engine::Vector3 GetNewCamera() const;
    bool IsDrag() const { return _isDrag; }

    // Scene setup: the camera's transform and the ranges of its x and y (min, max).
    void SetCameraTransform(Engine::Transform* t) { _cameraTransform = t; }
    void SetOffsetX(Engine::Vector2 range) { _offsetX = range; }
    void SetOffsetY(Engine::Vector2 range) { _offsetY = range; }

    void Update() override;

private:
    Engine::Vector3 PointerInWorld() const;

    Engine::Ref<Engine::Transform> _cameraTransform;
    Engine::Vector2 _offsetX;
    Engine::Vector2 _offsetY;
    bool _isDrag = false;
    Engine::Vector3 _mousePosition;
};

}  // namespace Pelm::UI
