// A row of the expedition managers window: the manager's portrait, name, the
// most it invests per period, the period, whether its mode can change, and
// the offer's price or, once bought, its select button.
#pragma once

#include "engine/core/Object.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "game/model/economy/expeditions/ExpeditionManagerOffer.h"
#include "game/ui/windows/staff/StaffOfferItem.h"

namespace Game::UI::Windows {

class ExpeditionManagerOfferItem : public StaffOfferItem<Game::ExpeditionManagerOffer> {
public:
    void Init(Game::ExpeditionManagerOffer& offer, Game::GameCurrency& currency);

    // Scene setup.
    void SetInvestmentVolume(Pelm::Localizations::FormattedLocalizedTmp* label) { _investmentVolume = label; }
    void SetExecutionTime(Pelm::Localizations::FormattedLocalizedTmp* label) { _executionTime = label; }
    void SetPriorityAvailableSwitch(Pelm::Switches::Common::Switch* state) {
        _priorityAvailableSwitch = state;
    }

private:
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _investmentVolume;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _executionTime;
    Engine::Ref<Pelm::Switches::Common::Switch> _priorityAvailableSwitch;
};

}  // namespace Game::UI::Windows
