// The expedition window's manager page: the slot, the volume and the priority mode.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/model/economy/expeditions/ActiveExpeditionManager.h"
#include "game/ui/windows/expedition/ExpeditionManagerDisplays.h"

namespace Game::UI::Windows {

// Passes one manager slot to the page's three displays and keeps no copy of it. The displays have
// to be set before Init runs, since a setter only stores the reference and binds nothing.
class ExpeditionManagerPage : public Engine::Behaviour {
public:
    // The slot must outlive the displays' use of it, because each keeps a pointer to it. A display
    // absent from the scene is skipped and the others still work. The first call also binds the
    // chosen-manager display nested in the slot display.
    void Init(Game::ActiveExpeditionManager& activeManager) {
        if (auto* display = _managerDisplay.get()) display->Init(activeManager);
        if (auto* display = _managerInvestmentVolumeDisplay.get()) display->Init(activeManager);
        if (auto* display = _managerInvestmentPriorityDisplay.get()) display->Init(activeManager);
    }

    // Scene setup.
    void SetManagerDisplay(ExpeditionManagerDisplay* display) { _managerDisplay = display; }
    void SetManagerInvestmentVolumeDisplay(ExpeditionManagerInvestmentVolumeDisplay* display) {
        _managerInvestmentVolumeDisplay = display;
    }
    void SetManagerInvestmentPriorityDisplay(ExpeditionManagerInvestmentPriorityDisplay* display) {
        _managerInvestmentPriorityDisplay = display;
    }

private:
    Engine::Ref<ExpeditionManagerDisplay> _managerDisplay;
    Engine::Ref<ExpeditionManagerInvestmentVolumeDisplay> _managerInvestmentVolumeDisplay;
    Engine::Ref<ExpeditionManagerInvestmentPriorityDisplay> _managerInvestmentPriorityDisplay;
};

}  // namespace Game::UI::Windows
