/*
 * Fills a manager's row, turning its bonuses into percent texts.
 */
#include "game/ui/windows/staff/FactoryManagerOfferItem.h"

#include "framework/values/Rounding.h"
#include "framework/values/ScientificNotationExtension.h"

namespace Game::UI::Windows {

// A tie goes to the even percent: 0.125 becomes 12.5 and shows as "+12%".
std::string FactoryManagerOfferItem::PercentText(double share) {
    return "+" + ScientificNotationExtension::ToScnString(RoundHalfEven(share * 100, 0), 0) + "%";
}

void FactoryManagerOfferItem::Init(Game::FactoryManagerOffer& offer, Game::GameCurrency& currency) {
    const auto& manager = offer.Config().ManagerConfig;
    BindStaff(offer, manager, currency);
    // BaseBonus is a factor, so 1.25 shows as "+25%"; IncreaseBonus is already a share, so 0.05
    // shows as "+5%".
    if (auto* label = _volumeOfProductionDisplay.get()) label->SetValue(PercentText(manager.BaseBonus - 1));
    if (auto* label = _increasePerLevelDisplay.get()) label->SetValue(PercentText(manager.IncreaseBonus));
}

}  // namespace Game::UI::Windows
