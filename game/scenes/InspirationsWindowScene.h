// The inspiration window's part of the game scene: the slots of the running
// inspirations over the list of every inspiration, and its open button.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Game::UI::Windows::Inspirations {
class InspirationWindow;
}

namespace Engine::UI {
class Button;
}

namespace Game::Scenes {

struct InspirationsWindowScene {
    Game::UI::Windows::Inspirations::InspirationWindow* window = nullptr;
    // For a HUD column.
    Engine::UI::Button* openButton = nullptr;
};

// The window joins the canvas inactive and starts with the frame-spread list; its slots are torn
// down with the scene. The open button goes under every window of the canvas.
InspirationsWindowScene BuildInspirationsWindow(Engine::GameObject* canvas, StartLists& start);

}  // namespace Game::Scenes
