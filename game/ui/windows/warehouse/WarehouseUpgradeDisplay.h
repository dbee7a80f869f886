// The warehouse's timed capacity upgrade on its page (the warehouse window;
// the rare-mine window uses it for the ore warehouse).
#pragma once

#include "game/model/economy/upgrades/WarehouseUpgrade.h"
#include "game/ui/widgets/InvestmentProductItem.h"
#include "game/ui/windows/upgrades/TimedUpgradePage.h"

namespace Game::UI {

class WarehouseUpgradeDisplay : public TimedUpgradePage<Game::WarehouseUpgrade, WarehouseUpgradeProductItem> {
public:
    // Scene setup.
    void SetMultiplierCapacity(Pelm::Localizations::FormattedLocalizedTmp* label) { SetMultiplierText(label); }

protected:
    Game::Booster& MultiplierOf(Game::WarehouseUpgrade& upgrade) override { return upgrade.MultiplierCapacity(); }
};

}  // namespace Game::UI
