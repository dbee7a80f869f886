// A row of the factory managers window: the manager's portrait, name, highest
// level, production bonus at level 1 and its growth per level, and the offer's
// price (in gold the factory's own price) or, once bought, its select button.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "game/model/economy/staff/FactoryManagerOffer.h"
#include "game/ui/windows/staff/StaffOfferItem.h"

namespace Game::UI::Windows {

class FactoryManagerOfferItem : public FactoryStaffOfferItem<Game::FactoryManagerOffer> {
public:
    void Init(Game::FactoryManagerOffer& offer, Game::GameCurrency& currency);

    // "+{0}%" of a bonus share (0.1 is "+10%"), rounded half to even to a whole percent.
    static std::string PercentText(double share);

    // Scene setup.
    void SetVolumeOfProductionDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) {
        _volumeOfProductionDisplay = label;
    }
    void SetIncreasePerLevelDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) {
        _increasePerLevelDisplay = label;
    }

private:
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _volumeOfProductionDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _increasePerLevelDisplay;
};

}  // namespace Game::UI::Windows
