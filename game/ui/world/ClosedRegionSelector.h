// Moves the expedition marker to the region the current expedition opens,
// hides it while no expedition is available, and opens the expedition window
// from it once the tutorial is over (or while the tutorial's flag lets it).
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/switches/State.h"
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
    // While on, the marker opens the window during the tutorial too (its expedition part).
    void SetOpenDuringTutorial(Pelm::Switches::Common::State* flag) { _openDuringTutorial = flag; }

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
    Engine::Ref<Pelm::Switches::Common::State> _openDuringTutorial;
    Pelm::ScopedConnection changed_;
    Pelm::ScopedConnection selected_;
};

}  // namespace Game::GameWorld::Islands
