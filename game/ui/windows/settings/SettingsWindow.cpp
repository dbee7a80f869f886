/*
 * Wires the settings buttons to the windows they lead to; a button or window that is not set is
 * skipped.
 */
#include "game/ui/windows/settings/SettingsWindow.h"

#include "game/ui/windows/bonuscode/BonusCodeWindow.h"

namespace Game::UI::Windows::Settings {

// Defined here because storing the pointer as a base Window needs the full BonusCodeWindow type,
// which the header only forward declares.
void SettingsWindow::SetBonusCodeWindow(Game::UI::Windows::BonusCodes::BonusCodeWindow* window) {
    _bonusCodeWindow = window;
}

void SettingsWindow::OpenWindow(Pelm::UI::Windows::Window* window) {
    Close();
    if (window) window->Open();
}

void SettingsWindow::Awake() {
    if (auto* button = _selectLanguageButton.get())
        clicks_.push_back(button->onClick().Subscribe([this] {
            if (auto* window = _languageWindow.get()) window->Open();
        }));
    if (auto* button = _bonusCodeButton.get())
        clicks_.push_back(button->onClick().Subscribe([this] { OpenWindow(_bonusCodeWindow.get()); }));
    Window::Awake();
}

}  // namespace Game::UI::Windows::Settings
