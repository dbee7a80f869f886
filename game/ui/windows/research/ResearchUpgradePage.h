// The timed research-speed upgrade on the research window's third page.
#pragma once

#include "game/model/economy/upgrades/ResearchUpgrade.h"
#include "game/ui/widgets/InvestmentProductItem.h"
#include "game/ui/windows/upgrades/TimedUpgradePage.h"

namespace Game::UI {

class ResearchUpgradePage : public TimedUpgradePage<Game::ResearchUpgrade, ResearchUpgradeProductItem> {
public:
    // Scene setup.
    void SetMultiplierSpeed(Pelm::Localizations::FormattedLocalizedTmp* label) { SetMultiplierText(label); }

protected:
    Game::Booster& MultiplierOf(Game::ResearchUpgrade& upgrade) override { return upgrade.SpeedMultiplier(); }
};

}  // namespace Game::UI
