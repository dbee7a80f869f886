#include "game/ui/input/HoldButton.h"

#include "engine/ui/EventSystem.h"

namespace Game::TapOnField {

void HoldButton::OnPointerDown(const Engine::UI::PointerEventData&) {
    _isHold = true;
}

void HoldButton::OnPointerUp(const Engine::UI::PointerEventData&) {
    _isHold = false;
    if (auto* events = Engine::UI::EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void HoldButton::Update() {
    if (_isHold) down_.Raise();
}

// A button hidden while held never hears its release: it would go on by itself once shown again.
void HoldButton::OnDisable() {
    _isHold = false;
}

}  // namespace Game::TapOnField
