// The warehouse window's part of the game scene: the pop-up with the stock
// list, its sell step, the capacity upgrade, and the open button on the canvas.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Game::UI {
class FactoryWindow;
class WarehouseWindow;
}  // namespace Game::UI

namespace Engine::UI {
class Button;
}

namespace Game::Scenes {

// What the HUD puts its markers on.
struct WarehouseWindowParts {
    Engine::UI::Button* openButton = nullptr;
    Engine::GameObject* upgrade = nullptr;
};

// The window joins the canvas inactive and starts with the frame-spread list; its rows lead to
// `factoryWindow`. The open button goes under every window of the canvas.
Game::UI::WarehouseWindow* BuildWarehouseWindow(Engine::GameObject* canvas, Game::UI::FactoryWindow* factoryWindow,
                                                StartLists& start, WarehouseWindowParts* parts = nullptr);

}  // namespace Game::Scenes
