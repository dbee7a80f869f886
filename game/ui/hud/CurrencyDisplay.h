// The HUD's bars of gems, masters and gold, bound to the player's currencies
// at the scene start and following them from then on.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/init/Initiation.h"
#include "game/ui/widgets/ValueDisplays.h"

namespace Game::UI::Hud {

class CurrencyDisplay : public Engine::Behaviour, public Pelm::Initialization::IInitiation {
public:
    void Init() override;

    // Scene setup.
    void SetGemsDisplay(IntValueDisplay* display) { _gemsDisplay = display; }
    void SetManagersDisplay(IntValueDisplay* display) { _managersDisplay = display; }
    void SetGoldDisplay(DoubleValueDisplay* display) { _goldDisplay = display; }

private:
    Engine::Ref<IntValueDisplay> _gemsDisplay;
    Engine::Ref<IntValueDisplay> _managersDisplay;
    Engine::Ref<DoubleValueDisplay> _goldDisplay;
};

}  // namespace Game::UI::Hud
