// The missions' part of the game scene: the training missions window with its
// button (shown after the start tutorial while the chain runs) and the handler
// that leads a solved mission to its window, the daily missions window with
// its button, the markers on both buttons, and the switch that shows the
// prestige button once the first prestige is within reach.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Engine::UI {
class Button;
}

namespace Pelm::UI::Windows {
class Window;
}

namespace Game::UI {
class FactoryWindow;
class ProductNotOpenWindow;
}  // namespace Game::UI

namespace Game::UI::Windows::TrainingMissions {
class TrainingMissionsHandler;
class TrainingMissionsWindow;
}  // namespace Game::UI::Windows::TrainingMissions

namespace Game::UI::Windows::Missions {
class MissionsWindow;
}

namespace Game::Scenes {

// The windows a solved training mission leads to, and the prestige window's open button.
struct MissionWindowTargets {
    Game::UI::FactoryWindow* factory = nullptr;
    Pelm::UI::Windows::Window* expedition = nullptr;
    Game::UI::ProductNotOpenWindow* productNotOpen = nullptr;
    Engine::UI::Button* prestigeButton = nullptr;
};

struct MissionWindowsScene {
    Game::UI::Windows::TrainingMissions::TrainingMissionsWindow* training = nullptr;
    Game::UI::Windows::Missions::MissionsWindow* daily = nullptr;
    Game::UI::Windows::TrainingMissions::TrainingMissionsHandler* handler = nullptr;
    // For the HUD's side column; the training button goes last.
    Engine::UI::Button* trainingButton = nullptr;
    Engine::UI::Button* dailyButton = nullptr;
};

// The windows join the canvas inactive; they, the handler, the markers and the checker start with the
// frame-spread list, and all but the windows are torn down with the scene.
MissionWindowsScene BuildMissionWindows(Engine::GameObject* canvas, const MissionWindowTargets& targets,
                                        StartLists& start);

}  // namespace Game::Scenes
