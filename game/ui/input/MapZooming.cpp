/*
 * Keys and hold buttons both end in Zoom, which turns a step into a resize of the touch camera.
 * Keys are polled every frame, while the buttons push their steps through subscriptions that last
 * as long as the component is enabled.
 */
#include "game/ui/input/MapZooming.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/ui/windows/WindowActivity.h"

namespace Game::TapOnField {

void MapZooming::OnEnable() {
    if (auto* plus = _plusButton.get()) plus_ = plus->Down().Subscribe([this] { PlusZoom(); });
    if (auto* minus = _minusButton.get()) minus_ = minus->Down().Subscribe([this] { MinusZoom(); });
}

void MapZooming::OnDisable() {
    plus_.Disconnect();
    minus_.Disconnect();
}

void MapZooming::Update() {
    using Engine::Input;
    using Engine::KeyCode;
    const bool in = Input::GetKey(KeyCode::Equals) || Input::GetKey(KeyCode::Plus) ||
                    Input::GetKey(KeyCode::KeypadPlus);
    const bool out = Input::GetKey(KeyCode::Minus) || Input::GetKey(KeyCode::KeypadMinus);
    // Equal means neither group or both are held.
    if (in == out) return;
    if (in)
        PlusZoom();
    else
        MinusZoom();
}

// Scaled by the frame time, so speed does not depend on frame rate: a 0.02 s frame zooms by 0.4.
void MapZooming::PlusZoom() {
    Zoom(ZoomSpeed * Engine::Time::deltaTime());
}

void MapZooming::MinusZoom() {
    Zoom(-ZoomSpeed * Engine::Time::deltaTime());
}

void MapZooming::Zoom(float amount) {
    // Checked here so that every caller is covered, MapZoomingButtons included. With no
    // WindowActivity at all, zooming goes ahead.
    const auto* activity = Pelm::UI::Windows::WindowActivity::Instance();
    if (activity && activity->HasActiveWindows()) return;
    if (auto* camera = _touchCamera.get()) camera->Resize(-amount);
}

}  // namespace Game::TapOnField
