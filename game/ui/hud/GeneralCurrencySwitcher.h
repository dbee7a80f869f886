// Hides the currency bars while any of the windows that cover them is open:
// the bars fade out as the first of them opens and back in as the last closes.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/hud/CanvasGroupSwitcher.h"

namespace Game::UI::Hud {

class GeneralCurrencySwitcher : public Engine::Behaviour {
public:
    // Shows every bar at once and follows the windows' Opening and Closing.
    void Awake() override;
    void OnDestroy() override;

    int CountOpenWindows() const { return _countOpenWindows; }

    // Scene setup.
    void SetWindows(std::vector<Pelm::UI::Windows::Window*> windows);
    void SetCanvasGroupSwitchers(std::vector<CanvasGroupSwitcher*> switchers);

private:
    struct Watched {
        Engine::Ref<Pelm::UI::Windows::Window> window;
        // A window opened again while open, or closed again while closed, raises its event again:
        // each window counts once between its opening and its closing.
        bool counted = false;
        Pelm::ScopedConnection opening;
        Pelm::ScopedConnection closing;
    };

    void OnOpening(Watched& watched);
    void OnClosing(Watched& watched);
    void SwitchAll(bool isActive);

    std::vector<Watched> _windows;
    std::vector<Engine::Ref<CanvasGroupSwitcher>> _canvasGroupSwitchers;
    int _countOpenWindows = 0;
};

}  // namespace Game::UI::Hud
