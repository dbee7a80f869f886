// The settings window: the language window opens over it; the other windows
// it leads to (the bonus code) take its place.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/ui/windows/LanguageWindow.h"
#include "framework/ui/windows/Window.h"

namespace Game::UI::Windows::BonusCodes {
class BonusCodeWindow;
}

namespace Game::UI::Windows::Settings {

class SettingsWindow : public Pelm::UI::Windows::Window {
public:
    // Closes this window and opens the other one.
    void OpenWindow(Pelm::UI::Windows::Window* window);

    // Scene setup.
    void SetLanguageWindow(Pelm::UI::Windows::LanguageWindow* window) { _languageWindow = window; }
    void SetBonusCodeWindow(Game::UI::Windows::BonusCodes::BonusCodeWindow* window);
    void SetSelectLanguageButton(Engine::UI::Button* button) { _selectLanguageButton = button; }
    void SetBonusCodeButton(Engine::UI::Button* button) { _bonusCodeButton = button; }

    // Hooks the buttons, then the base window's close buttons.
    void Awake() override;

private:
    Engine::Ref<Pelm::UI::Windows::LanguageWindow> _languageWindow;
    Engine::Ref<Pelm::UI::Windows::Window> _bonusCodeWindow;
    Engine::Ref<Engine::UI::Button> _selectLanguageButton;
    Engine::Ref<Engine::UI::Button> _bonusCodeButton;
    std::vector<Pelm::ScopedConnection> clicks_;
};

}  // namespace Game::UI::Windows::Settings
