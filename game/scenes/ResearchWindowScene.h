// The research screens' part of the game scene: the research window with its
// research, knowledge and upgrade pages, the window shown for a region whose
// product is not open, and the research window's open button on the canvas.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Game::UI {
class FactoryWindow;
class ProductNotOpenWindow;
class ResearchTreeWindow;
}  // namespace Game::UI

namespace Engine::UI {
class Button;
}

namespace Game::Scenes {

struct ResearchWindowScene {
    Game::UI::ResearchTreeWindow* research = nullptr;
    // Opened by whoever finds a region's product closed (ProductNotOpenWindow::Open).
    Game::UI::ProductNotOpenWindow* productNotOpen = nullptr;
    // What the HUD puts its markers on.
    Engine::UI::Button* openButton = nullptr;
    Engine::GameObject* upgradeTab = nullptr;
};

// Both windows join the canvas inactive and start with the frame-spread list; a product bought in
// the product-not-open window opens `factoryWindow`. The open button goes under every window.
ResearchWindowScene BuildResearchWindows(Engine::GameObject* canvas, Game::UI::FactoryWindow* factoryWindow,
                                         StartLists& start);

}  // namespace Game::Scenes
