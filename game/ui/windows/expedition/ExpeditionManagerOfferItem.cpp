/*
 * Fills one offer row: Bind receives the offer with its portrait, name, payment data and currency,
 * then the labels and the switch particular to expedition managers are set from the same manager
 * config. These are written once, without a subscription here.
 */
#include "game/ui/windows/expedition/ExpeditionManagerOfferItem.h"

#include "framework/values/ScientificNotationExtension.h"

namespace Game::UI::Windows {

void ExpeditionManagerOfferItem::Init(Game::ExpeditionManagerOffer& offer, Game::GameCurrency& currency) {
    const auto& config = offer.Config();
    const auto& manager = config.ManagerConfig;
    Bind(offer, manager.Icon, manager.Name, config.PaymentData, currency);
    // The configured most, not the volume the player may have set since.
    if (auto* label = _investmentVolume.get())
        label->SetValue(ScientificNotationExtension::ToScnString(manager.InvestmentVolume));
    if (auto* label = _executionTime.get())
        label->SetValue(ScientificNotationExtension::ToScnString(manager.ExecutionTime));
    if (auto* state = _priorityAvailableSwitch.get()) state->SetState(manager.IsPriorityChange);
}

}  // namespace Game::UI::Windows
