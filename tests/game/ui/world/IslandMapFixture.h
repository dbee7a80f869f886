// The island map of the game scene over a new game (or a given record): the
// factory window, the map with its selectors started as the scene starts
// them, and stand-ins for the windows other screens bring (product not open,
// expedition). Touches go through the engine's input; the local clock stands
// still until a test moves it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/windows/Window.h"
#include "game/scenes/FactoryWindowScene.h"
#include "game/scenes/IslandMapScene.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/world/FactoryProductionDisplay.h"
#include "game/ui/world/IslandRegionDisplay.h"

namespace IsleTest {

class IslandMapTest : public WindowTest {
protected:
    // Starts the game and builds the map; `beforeStart` runs between the build and the scene start.
    void StartMap(const std::function<void()>& beforeStart = {});

    // A stand-in window that opens and closes at once.
    static Pelm::UI::Windows::Window* StandInWindow(const std::string& name);

    Game::GameWorld::Islands::IslandRegionDisplay* RegionDisplay(int id) const;
    Game::FactoryProductionDisplay* FactoryObject(int id) const;
    Game::IslandRegion& Region(int id) const;

    // Where the object stands on the screen.
    Engine::Vector2 ScreenOf(const Engine::GameObject* object) const;
    // One finger down at `from`, `milliseconds` later up at `to` (a frame each).
    static void Touch(Engine::Vector2 from, Engine::Vector2 to, double milliseconds = 0, int finger = 0);
    static void TouchAt(Engine::Vector2 at) { Touch(at, at); }

    Engine::Camera* camera = nullptr;
    Game::Scenes::FactoryWindowScene factoryWindow;
    Game::Scenes::IslandMapScene map;
    Pelm::UI::Windows::Window* productNotOpenWindow = nullptr;
    Pelm::UI::Windows::Window* expeditionWindow = nullptr;
    // The regions the product-not-open stand-in was opened on.
    std::vector<int> productNotOpenRegions;
};

}  // namespace IsleTest
