// The achievements window's part of the game scene: the last achievement completed, the open
// achievements with their rewards over the received ones in one scrolled column, and the open
// button with its marker for a waiting reward.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Game::UI::Windows::Achievements {
class AchievementsWindow;
}

namespace Engine::UI {
class Button;
}

namespace Game::Scenes {

struct AchievementsWindowScene {
    Game::UI::Windows::Achievements::AchievementsWindow* window = nullptr;
    // For the HUD's side column; it carries the marker.
    Engine::UI::Button* openButton = nullptr;
};

// The window joins the canvas inactive; it and the marker start with the frame-spread list. The
// open button goes under every window of the canvas.
AchievementsWindowScene BuildAchievementsWindow(Engine::GameObject* canvas, StartLists& start);

}  // namespace Game::Scenes
