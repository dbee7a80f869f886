/*
 * Passes each Down of the two hold buttons to MapZooming and flips the buttons' switch as windows
 * open and close. Awake must have found the window activity before OnEnable can follow it.
 */
#include "game/ui/input/MapZoomingButtons.h"

namespace Game::TapOnField {

void MapZoomingButtons::Awake() {
    _windowActivity = Pelm::UI::Windows::WindowActivity::Instance();
}

void MapZoomingButtons::OnEnable() {
    if (auto* plus = _plusButton.get()) plus_ = plus->Down().Subscribe([this] { PlusZoom(); });
    if (auto* minus = _minusButton.get()) minus_ = minus->Down().Subscribe([this] { MinusZoom(); });
    if (auto* activity = _windowActivity.get()) {
        // The state is applied by hand first, because changes made while this component was
        // disabled were not heard.
        Show(activity->HasActiveWindows());
        activity_ = activity->ActiveWindowsChanged().Subscribe([this](bool active) { Show(active); });
    }
}

void MapZoomingButtons::OnDisable() {
    plus_.Disconnect();
    minus_.Disconnect();
    activity_.Disconnect();
}

void MapZoomingButtons::PlusZoom() {
    if (auto* zooming = _mapZooming.get()) zooming->PlusZoom();
}

void MapZoomingButtons::MinusZoom() {
    if (auto* zooming = _mapZooming.get()) zooming->MinusZoom();
}

void MapZoomingButtons::Show(bool hasActiveWindows) {
    // Inverted: open windows turn the switch off.
    if (auto* shown = _activeButtonsSwitch.get()) shown->SetState(!hasActiveWindows);
}

}  // namespace Game::TapOnField
