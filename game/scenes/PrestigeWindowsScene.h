// The prestige part of the game scene: the prestige window and the reset
// choice window on the game canvas, the loading window on a carrier of its
// own over every canvas (kept across the scene changes once a switch starts),
// and the button that opens the prestige window.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Engine::UI {
class Button;
}

namespace Game::UI {
class IslandProgressWindow;
class LoadingWindow;
class PrestigeWindow;
}  // namespace Game::UI

namespace Game::Scenes {

struct PrestigeWindows {
    Game::UI::PrestigeWindow* prestige = nullptr;
    Game::UI::IslandProgressWindow* choice = nullptr;
    Game::UI::LoadingWindow* loading = nullptr;
    // Opens the prestige window; it goes under every window of the canvas.
    Engine::UI::Button* open = nullptr;
};

// The windows join inactive and join the scene start's lists; the loading window tears the scene down
// through the Initializer it is given (LoadingWindow::SetInitializer) once the scene has one.
PrestigeWindows BuildPrestigeWindows(Engine::GameObject* canvas, StartLists& start);

}  // namespace Game::Scenes
