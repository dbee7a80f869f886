// The island's prestige: the current and the accumulated level with their
// sell-price multipliers, the progress towards the next accumulated level,
// and the take-prestige button, which is on while the current level is below
// the accumulated one and then opens the reset choice.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/widgets/ProgressBarDisplay.h"
#include "game/ui/windows/prestige/IslandProgressWindow.h"
#include "game/ui/windows/prestige/PrestigeBoosterDisplay.h"

namespace Game {
class GameInfo;
class Prestige;
}  // namespace Game

namespace Game::UI {

class PrestigeWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IInitiation {
public:
    // Scene start: the island's prestige on the two level displays, and the button's click.
    void Init() override;
    // The button's click: opens the reset choice while there is a prestige to take.
    void ReceivePrestige();

    // Scene setup.
    void SetIslandProgressWindow(IslandProgressWindow* window) { _islandProgressWindow = window; }
    void SetCurrentPrestige(PrestigeBoosterDisplay* display) { _currentPrestige = display; }
    void SetAccumulatedPrestige(PrestigeBoosterDisplay* display) { _accumulatedPrestige = display; }
    void SetProgressPrestigeDisplay(ProgressBarDisplay* display) { _progressPrestigeDisplay = display; }
    void SetButtonSwitch(Pelm::Switches::ButtonSwitch* button) { _buttonSwitch = button; }

    void OnEnable() override;
    void OnDisable() override;
    // Gone with its scene: reported closed, so nothing waits for it.
    void OnDestroy() override { OnClosed(); }

private:
    bool CanReceive() const;
    void RenderButton();
    void RenderProgress(std::int64_t current, std::int64_t target);

    Engine::Ref<IslandProgressWindow> _islandProgressWindow;
    Engine::Ref<PrestigeBoosterDisplay> _currentPrestige;
    Engine::Ref<PrestigeBoosterDisplay> _accumulatedPrestige;
    Engine::Ref<ProgressBarDisplay> _progressPrestigeDisplay;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _buttonSwitch;
    Game::GameInfo* _gameInfo = nullptr;
    Game::Prestige* _prestige = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection progress_;
    Pelm::ScopedConnection current_;
    Pelm::ScopedConnection accumulated_;
};

}  // namespace Game::UI
