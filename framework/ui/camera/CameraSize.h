// Zooms a 2D camera: the scroll wheel and a two-finger pinch change its
// orthographic size within limits. Spreading the fingers zooms in.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"

namespace Pelm::UI {

class CameraSize : public Engine::Behaviour {
public:
    // size := clamp(size + delta, minimum, maximum).
    void Resize(float delta);

    // Scene setup.
    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    void SetMinMaxSize(Engine::Vector2Int range) { _minMaxSize = range; }
    void SetSpeedSize(float speed) { _speedSize = speed; }

    void Update() override;

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Vector2Int _minMaxSize;
    float _speedSize = 1;
};

}  // namespace Pelm::UI
