/*
 * Turns wheel and pinch input into changes of orthographic size, both passing through Resize,
 * which applies the limits. The wheel is handled first on each frame; the pinch needs exactly two
 * touches and a pointer that is off the UI.
 */
#include "framework/ui/camera/CameraSize.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Pelm::UI {

namespace {
// Both factors are negative because a smaller orthographic size zooms in, so a positive wheel
// reading or spreading fingers must reduce it.
constexpr float kWheelStep = -2.5f;
constexpr float kPinchPixels = -300;
}  // namespace

void CameraSize::Resize(float delta) {
    Engine::Camera* camera = _camera.get();
    if (!camera) return;
    float size = camera->orthographicSize() + delta;
    // Low bound first, then the high one (a range the wrong way round gives the high bound).
    if (size < static_cast<float>(_minMaxSize.x)) size = static_cast<float>(_minMaxSize.x);
    if (size > static_cast<float>(_minMaxSize.y)) size = static_cast<float>(_minMaxSize.y);
    camera->SetOrthographicSize(size);
}

void CameraSize::Update() {
    using Engine::Input;
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel != 0) Resize(wheel * kWheelStep);
    auto* events = Engine::UI::EventSystem::current();
    if ((events && events->IsPointerOverGameObject()) || Input::touchCount() != 2) return;
    const Engine::Touch t0 = Input::GetTouch(0);
    const Engine::Touch t1 = Input::GetTouch(1);
    const float now = (t0.position - t1.position).Magnitude();
    // Taking each touch's delta off its position gives the previous finger distance. Going from
    // 200 to 260 pixels apart yields 60 / -300 = -0.2, which is then scaled by _speedSize.
    const float before = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).Magnitude();
    Resize((now - before) / kPinchPixels * _speedSize);
}

}  // namespace Pelm::UI
