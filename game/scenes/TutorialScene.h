// The tutorial's part of the game scene: the big dialog, the banner and the arrow on a canvas over
// every window, and the script that leads a new game through the first factory, its goods, the first
// expedition and the first research. The script is checked as it is built: a sequence without
// parts or a missing window, switch, container or arrow is a std::logic_error naming the step.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/scenes/IslandMapScene.h"
#include "game/scenes/StartLists.h"

namespace Engine::UI {
class Button;
}

namespace Pelm::Switches::Common {
class Switch;
}

namespace Game::UI {
class FactoryWindow;
class ProductNotOpenWindow;
class ResearchTreeWindow;
class WarehouseWindow;
namespace Windows {
class ExpeditionWindow;
}
}  // namespace Game::UI

namespace Game::Tutorial {
class Arrow;
class BigDialog;
class SmallDialog;
namespace Parts {
class TutorialBeginner;
}
}  // namespace Game::Tutorial

namespace Game::Scenes {

// What the tutorial points at and waits on.
struct TutorialTargets {
    IslandMapScene map;
    Game::UI::FactoryWindow* factoryWindow = nullptr;
    Game::UI::ProductNotOpenWindow* productNotOpen = nullptr;
    Game::UI::WarehouseWindow* warehouseWindow = nullptr;
    Engine::UI::Button* warehouseButton = nullptr;
    Game::UI::ResearchTreeWindow* researchWindow = nullptr;
    Engine::UI::Button* researchButton = nullptr;
    Game::UI::Windows::ExpeditionWindow* expeditionWindow = nullptr;
    // The HUD's tap hint, shown while the tutorial asks for the first tap on the map.
    Engine::GameObject* tapHint = nullptr;
};

struct TutorialScene {
    Engine::GameObject* canvas = nullptr;
    Game::Tutorial::Parts::TutorialBeginner* root = nullptr;
    Game::Tutorial::BigDialog* bigDialog = nullptr;
    Game::Tutorial::SmallDialog* banner = nullptr;
    Game::Tutorial::Arrow* arrow = nullptr;
    // Off while the start tutorial runs, on from its end (at once when it was done before): what is
    // offered only after the start tutorial can follow it.
    Pelm::Switches::Common::Switch* afterStart = nullptr;
    // On while the tutorial lets the map's expedition marker open the expedition window.
    Pelm::Switches::Common::Switch* expeditionEntry = nullptr;
};

// The speaker of the tutorial's dialogs.
inline constexpr const char* kTutorialCharacter = "Icons/Managers/manager_1";

// Builds the canvas (inactive parts) and the script; the dialogs and the root join the spread list,
// the root last. Throws std::logic_error when the script fails its check.
TutorialScene BuildTutorial(const TutorialTargets& targets, StartLists& start);

// The problems the script's check finds (empty when none), for the build and the tests.
std::vector<std::string> CheckTutorial(const Game::Tutorial::Parts::TutorialBeginner& root);

}  // namespace Game::Scenes
