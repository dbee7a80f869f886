// The HUD's rare-ore bar: the stocks of the three rare ores and the gems,
// bound at the scene start. It shows in place of the general bars while the
// artifacts window is open (see CurrencySwitcher).
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/init/Initiation.h"
#include "game/ui/widgets/ValueDisplays.h"

namespace Game::UI::Hud {

class RareOreCurrencyDisplay : public Engine::Behaviour, public Pelm::Initialization::IInitiation {
public:
    void Init() override;

    // Scene setup: the displays of rare ores 1, 2 and 3 and of the gems.
    void SetCraftonCurrencyDisplay(Display::ValueDisplay::IntScnValueDisplay* d) { _craftonCurrencyDisplay = d; }
    void SetOmerilCurrencyDisplay(Display::ValueDisplay::IntScnValueDisplay* d) { _omerilCurrencyDisplay = d; }
    void SetBerlonCurrencyDisplay(Display::ValueDisplay::IntScnValueDisplay* d) { _berlonCurrencyDisplay = d; }
    void SetGemsCurrencyDisplay(Display::ValueDisplay::IntScnValueDisplay* d) { _gemsCurrencyDisplay = d; }

private:
    Engine::Ref<Display::ValueDisplay::IntScnValueDisplay> _craftonCurrencyDisplay;
    Engine::Ref<Display::ValueDisplay::IntScnValueDisplay> _omerilCurrencyDisplay;
    Engine::Ref<Display::ValueDisplay::IntScnValueDisplay> _berlonCurrencyDisplay;
    Engine::Ref<Display::ValueDisplay::IntScnValueDisplay> _gemsCurrencyDisplay;
};

}  // namespace Game::UI::Hud
