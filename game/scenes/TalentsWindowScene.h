// The talents window's part of the game scene: the window with its grid of
// talents, the selected talent's panel and its requirements, and the open
// button, shown once the first prestige has been made.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Game::UI::Windows::Talents {
class TalentsWindow;
}

namespace Engine::UI {
class Button;
}

namespace Pelm::Switches::Common {
class Switch;
}

namespace Game::Scenes {

struct TalentsWindowScene {
    Game::UI::Windows::Talents::TalentsWindow* window = nullptr;
    // For the HUD's row.
    Engine::UI::Button* openButton = nullptr;
    // On once the first prestige has been made; the court's button follows it too.
    Pelm::Switches::Common::Switch* afterFirstPrestige = nullptr;
};

// The window joins the canvas inactive and starts with the frame-spread list. The open button goes
// under every window of the canvas and shows only after the first prestige.
TalentsWindowScene BuildTalentsWindow(Engine::GameObject* canvas, StartLists& start);

}  // namespace Game::Scenes
