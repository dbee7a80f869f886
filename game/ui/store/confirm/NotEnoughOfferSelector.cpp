/*
 * Init stores the gem currency and the gem packs before it subscribes, so the handler finds both
 * ready.
 */
#include "game/ui/store/confirm/NotEnoughOfferSelector.h"

#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/purchasing/offers/SingleOffer.h"
#include "game/ui/store/confirm/NotEnoughOfferWindow.h"

namespace Game::Purchasing {

void NotEnoughOfferSelector::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo || !gameInfo->Currency() || !gameInfo->Purchases()) return;
    _currency = &gameInfo->Currency()->Gems();
    _gems = &gameInfo->Purchases()->Gems();
    failedSpend_ = _currency->FailedSpend().Subscribe([this](int shortfall) { OnFailedSpend(shortfall); });
}

void NotEnoughOfferSelector::OnFailedSpend(int shortfall) {
    UI::NotEnoughOfferWindow* window = _notEnoughOfferWindow.get();
    if (!window || !_gems) return;
    // The first match wins, not the closest: with packs of 100, 500 and 1200 in that order, a
    // shortfall of 120 opens 500, but listing 1200 first would open 1200.
    for (const auto& offer : *_gems)
        if (offer->Config().Count >= shortfall) {
            window->Open(*offer);
            return;
        }
}

}  // namespace Game::Purchasing
