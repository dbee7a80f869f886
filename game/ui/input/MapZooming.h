// The map's zoom by keys and hold buttons: Equals, Plus or Keypad Plus zoom in,
// Minus or Keypad Minus zoom out (both groups at once, nothing), at 20 units a
// second of the touch camera's zoom; nothing zooms while a window is open.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/camera/CameraSize.h"
#include "game/ui/input/HoldButton.h"

namespace Game::TapOnField {

class MapZooming : public Engine::Behaviour {
public:
    static constexpr float ZoomSpeed = 20;

    void PlusZoom();
    void MinusZoom();

    // Scene setup: the touch camera and, optionally, hold buttons of its own.
    void SetTouchCamera(Pelm::UI::CameraSize* camera) { _touchCamera = camera; }
    void SetPlusButton(HoldButton* button) { _plusButton = button; }
    void SetMinusButton(HoldButton* button) { _minusButton = button; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Zooming in by `amount` makes the camera's view, its orthographic size, smaller.
    void Zoom(float amount);

    Engine::Ref<Pelm::UI::CameraSize> _touchCamera;
    Engine::Ref<HoldButton> _plusButton;
    Engine::Ref<HoldButton> _minusButton;
    Pelm::ScopedConnection plus_;
    Pelm::ScopedConnection minus_;
};

}  // namespace Game::TapOnField
