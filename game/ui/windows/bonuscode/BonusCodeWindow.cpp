/*
 * Looks up the typed text in the game's bonus codes and shows the outcome through two switches.
 * Init wires the button and the field; each edit turns the empty switch back on, which hides the
 * previous result until the next press.
 */
#include "game/ui/windows/bonuscode/BonusCodeWindow.h"

#include "game/model/economy/bonuscodes/BonusCodeCollection.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Windows::BonusCodes {

void BonusCodeWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    _codes = gameInfo ? gameInfo->BonusCodes() : nullptr;
    if (auto* button = _activateButton.get()) click_ = button->onClick().Subscribe([this] { ActivateBonusCode(); });
    if (auto* field = _bonusCodeField.get())
        edited_ = field->onValueChanged().Subscribe([this](const std::string&) {
            if (auto* s = _emptySwitch.get()) s->SetState(true);
        });
    if (auto* s = _emptySwitch.get()) s->SetState(true);
}

void BonusCodeWindow::ActivateBonusCode() {
    // Turned off before the text is checked, so an empty text also ends in a visible refusal.
    if (auto* s = _emptySwitch.get()) s->SetState(false);
    auto* field = _bonusCodeField.get();
    const std::string text = field ? field->text() : std::string();
    if (text.empty()) {
        SetState(false);
        return;
    }
    Game::BonusCode* code = nullptr;
    // The order matters: code is still null until TryGetItem has found an entry, and && stops
    // before TryActivate otherwise.
    SetState(_codes && _codes->TryGetItem(text, code) && code->TryActivate());
}

void BonusCodeWindow::SetState(bool isCompleted) {
    if (auto* s = _completeSwitch.get()) s->SetState(isCompleted);
}

void BonusCodeWindow::OnDisable() {
    if (auto* field = _bonusCodeField.get()) field->SetText("");
}

}  // namespace Game::UI::Windows::BonusCodes
