// A row of the factory merchants window: the merchant's portrait, name,
// highest level, sales volume (at level 1 and per level), price multiplier (at
// level 1 and per level) and the seconds between its sales, with the offer's
// price or, once bought, its select button.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "game/model/economy/staff/FactoryMerchantOffer.h"
#include "game/ui/windows/staff/StaffOfferItem.h"

namespace Game::UI::Windows::FactoryMerchants {

class FactoryMerchantOfferItem : public FactoryStaffOfferItem<Game::FactoryMerchantOffer> {
public:
    void Init(Game::FactoryMerchantOffer& offer, Game::GameCurrency& currency);

    // The shortest text that reads back as the number ("1.1", "0.02", "2").
    static std::string PlainNumber(double value);

    // Scene setup.
    void SetSalesDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _salesDisplay = label; }
    void SetPriceDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _priceDisplay = label; }
    void SetExecutionTimeDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) {
        _executionTimeDisplay = label;
    }

private:
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _salesDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _priceDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _executionTimeDisplay;
};

}  // namespace Game::UI::Windows::FactoryMerchants
