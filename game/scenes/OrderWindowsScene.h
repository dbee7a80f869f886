// The production orders' part of the game scene: the orders window, the lock
// window, the order factory window with its order and manager pages, the order
// managers window and the two reward windows over them, and the orders entry
// on the HUD (the button with its locked look and the badge of a full order).
// The entry stands on the game canvas until the HUD lays it out. The map's
// order factories open the order factory window through their selector.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Engine::UI {
class Button;
}
namespace Game {
class FactoryTapSelector;
}
namespace Game::UI {
class OrderFactorySelector;
}
namespace Game::UI::Windows {
class OrderCompleteChecker;
class OrderFactoryWindow;
class OrderManagersWindow;
class OrdersLockWindow;
class OrdersUnlockChecker;
class OrdersWindow;
class RewardPreviewWindow;
class RewardWindow;
class StateOrderButton;
}  // namespace Game::UI::Windows

namespace Game::Scenes {

struct OrderWindows {
    Game::UI::Windows::OrdersWindow* orders = nullptr;
    Game::UI::Windows::OrdersLockWindow* lock = nullptr;
    Game::UI::Windows::OrderFactoryWindow* factory = nullptr;
    Game::UI::Windows::OrderManagersWindow* managers = nullptr;
    Game::UI::Windows::RewardPreviewWindow* rewardPreview = nullptr;
    Game::UI::Windows::RewardWindow* reward = nullptr;

    // The HUD entry: the button, its checker and look, and the badge with its checker.
    Engine::UI::Button* openButton = nullptr;
    Game::UI::Windows::OrdersUnlockChecker* unlockChecker = nullptr;
    Game::UI::Windows::StateOrderButton* buttonState = nullptr;
    Engine::GameObject* badge = nullptr;
    Game::UI::Windows::OrderCompleteChecker* completeChecker = nullptr;
};

// Builds the windows (inactive) and the entry on the canvas. Throws Engine::AssetError when the data
// set has no first order factory, whose region the lock window lists up to.
OrderWindows BuildOrderWindows(Engine::GameObject* canvas, StartLists& start);

// The selector on the map object (the parent of its order factory displays), started with the immediate list.
Game::UI::OrderFactorySelector* BuildOrderFactorySelector(Engine::GameObject* map, Game::FactoryTapSelector* taps,
                                                          Game::UI::Windows::OrderFactoryWindow* window,
                                                          StartLists& start);

}  // namespace Game::Scenes
