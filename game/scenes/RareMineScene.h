// The rare mines' part of the game scene: the rare mine window with its
// production and ore warehouse pages, and the selector that binds the map's
// mines and opens the window for a tapped open mine.
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Game::Core::World::RareOres {
class RareMineDisplay;
}
namespace Game::UI::RareOres {
class RareMineSelector;
class RareMineWindow;
}  // namespace Game::UI::RareOres

namespace Game::Scenes {

// The window joins the canvas inactive and starts with the frame-spread list.
Game::UI::RareOres::RareMineWindow* BuildRareMineWindow(Engine::GameObject* canvas, StartLists& start);

// The selector on the map object, started with the immediate list; it shows the displays it binds.
Game::UI::RareOres::RareMineSelector* BuildRareMineSelector(
    Engine::GameObject* map, const std::vector<Game::Core::World::RareOres::RareMineDisplay*>& mines,
    Game::UI::RareOres::RareMineWindow* window, StartLists& start);

}  // namespace Game::Scenes
