// Moves the expedition marker to the region the current expedition opens,
// hides it while no expedition is available, and opens the expedition window
// from it once the tutorial is over.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/world/ClosedRegionDisplay.h"
#include "game/ui/world/IslandRegionSelector.h"

namespace Game {
class Expedition;
class StateTutorial;
}  // namespace Game

namespace Game::GameWorld::Islands {

class ClosedRegionSelector : public Engine::Behaviour, public Pelm::Initialization::IInitiation {
public:
    // Takes the island's current expedition and the tutorial state.
    void Init() override;

    // Scene setup.
    void SetClosedRegionDisplay(ClosedRegionDisplay* display) { _closedRegionDisplay = display; }
    void SetIslandRegionSelector(IslandRegionSelector* selector) { _islandRegionSelector = selector; }
    void SetExpeditionWindow(Pelm::UI::Windows::Window* window) { _expeditionWindow = window; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
    void Place();
    void OnSelected();

    Engine::Ref<ClosedRegionDisplay> _closedRegionDisplay;
    Engine::Ref<IslandRegionSelector> _islandRegionSelector;
    Engine::Ref<Pelm::UI::Windows::Window> _expeditionWindow;
    Expedition* _expedition = nullptr;
    StateTutorial* _tutorial = nullptr;
    Pelm::ScopedConnection changed_;
    Pelm::ScopedConnection selected_;
};

}  // namespace Game::GameWorld::Islands
