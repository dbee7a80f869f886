// The royal court window's part of the game scene: a row a court position with its master's
// bonuses, how long the master serves and the hire for influence, and the open button, shown
// by the after-first-prestige switch.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Game::UI::Windows::RoyalCourt {
class RoyalCourtWindow;
}

namespace Engine::UI {
class Button;
}

namespace Pelm::Switches::Common {
class Switch;
}

namespace Game::Scenes {

struct RoyalCourtWindowScene {
    Game::UI::Windows::RoyalCourt::RoyalCourtWindow* window = nullptr;
    // For the HUD's side column.
    Engine::UI::Button* openButton = nullptr;
};

// The window joins the canvas inactive and starts with the frame-spread list. The open button goes
// under every window of the canvas and shows while `afterFirstPrestige` is on.
RoyalCourtWindowScene BuildRoyalCourtWindow(Engine::GameObject* canvas, StartLists& start,
                                            Pelm::Switches::Common::Switch* afterFirstPrestige);

}  // namespace Game::Scenes
