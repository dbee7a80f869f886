// The island map's part of the game scene: a region display per region of the
// data set (fog, factory object with its label, lock and progress arc), the
// order factories, the expedition marker, the tap router and the zoom (keys,
// wheel, pinch and the hold buttons on the game canvas).
#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "game/scenes/StartLists.h"

namespace Engine {
class Camera;
}

namespace Pelm::UI {
class CameraDrag;
class CameraSize;
}  // namespace Pelm::UI

namespace Game::Core::World::RareOres {
class RareMineDisplay;
}

namespace Game {
class FactoryTapSelector;
class IslandRegionSelector;
namespace GameWorld::Islands {
class ClosedRegionDisplay;
class ClosedRegionSelector;
}  // namespace GameWorld::Islands
namespace TapOnField {
class HoldButton;
class MapZooming;
class MapZoomingButtons;
}  // namespace TapOnField
namespace UI {
class FactoryWindow;
class OrderFactoryDisplay;
}  // namespace UI
}  // namespace Game

namespace Game::Scenes {

struct IslandMapScene {
    Engine::GameObject* map = nullptr;
    Game::FactoryTapSelector* taps = nullptr;
    // Its product-not-open window is set by whoever builds that window.
    Game::IslandRegionSelector* regionSelector = nullptr;
    // Its expedition window is set by whoever builds that window.
    Game::GameWorld::Islands::ClosedRegionSelector* markerSelector = nullptr;
    Game::GameWorld::Islands::ClosedRegionDisplay* marker = nullptr;
    // In the data set's order of Ids, for the order factory selector to bind.
    std::vector<Game::UI::OrderFactoryDisplay*> orderFactories;
    // One per rare mine of the data set, beside its region; bound and shown by the rare mine selector.
    std::vector<Game::Core::World::RareOres::RareMineDisplay*> rareMines;
    Pelm::UI::CameraSize* cameraSize = nullptr;
    Pelm::UI::CameraDrag* cameraDrag = nullptr;
    Game::TapOnField::MapZooming* zooming = nullptr;
    Game::TapOnField::MapZoomingButtons* zoomButtons = nullptr;
    Game::TapOnField::HoldButton* plusButton = nullptr;
    Game::TapOnField::HoldButton* minusButton = nullptr;
};

// World units between neighbouring places on the map.
constexpr float kMapSpacing = 1.7f;

// Builds the map beside the island under the camera, its zoom buttons on the canvas (under every
// window there), and adds its selectors to the scene start: region displays first, then the marker.
IslandMapScene BuildIslandMap(Engine::Camera* camera, Engine::GameObject* canvas,
                              Game::UI::FactoryWindow* factoryWindow, StartLists& start);

}  // namespace Game::Scenes
