// The small windows of the game scene and the fitting of the interface to the
// screen: the settings window with the language window over it and the
// bonus-code window it leads to, the rate-the-game window with the observer
// that records a rating, the help window with its rating link, the canvas's
// match for the screen's shape and the scene's container.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Engine::UI {
class Button;
}

namespace Pelm::UI::Windows {
class LanguageWindow;
}

namespace Game::UI::Windows {
namespace BonusCodes {
class BonusCodeWindow;
}
namespace Help {
class HelpGameWindow;
}
namespace Rating {
class RateGameWindow;
}
namespace Settings {
class SettingsWindow;
}
}  // namespace Game::UI::Windows

namespace Game::Scenes {

struct SmallWindowsScene {
    Game::UI::Windows::Settings::SettingsWindow* settings = nullptr;
    Pelm::UI::Windows::LanguageWindow* language = nullptr;
    Game::UI::Windows::BonusCodes::BonusCodeWindow* bonusCode = nullptr;
    Game::UI::Windows::Rating::RateGameWindow* rate = nullptr;
    Game::UI::Windows::Help::HelpGameWindow* help = nullptr;
    // For a HUD column.
    Engine::UI::Button* settingsButton = nullptr;
};

// The store page the rating leads to.
inline constexpr const char* RatingUrl = "https://www.example.com/isleworks/rate";
// Gems granted for the first rating.
inline constexpr int RatingGems = 50;

// The windows join the canvas inactive, in the order above (the language window over the settings
// window); those with a start join the frame-spread list. The settings button goes under every window
// of the canvas. The canvas's scaler takes the match for the screen's shape.
SmallWindowsScene BuildSmallWindows(Engine::GameObject* canvas, StartLists& start);

}  // namespace Game::Scenes
