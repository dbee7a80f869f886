/*
 * Hands each bar its currency from the game state; with no currency the bars stay unbound, and a
 * missing bar does not stop the others.
 */
#include "game/ui/hud/CurrencyDisplay.h"

#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Hud {

void CurrencyDisplay::Init() {
    GameInfo* gameInfo = GameInfo::Instance();
    GameCurrency* currency = gameInfo ? gameInfo->Currency() : nullptr;
    if (currency == nullptr) return;
    if (auto* gems = _gemsDisplay.get()) gems->Init(currency->Gems());
    // The managers' bar shows the Masters currency.
    if (auto* masters = _managersDisplay.get()) masters->Init(currency->Masters());
    if (auto* gold = _goldDisplay.get()) gold->Init(currency->Gold());
}

}  // namespace Game::UI::Hud
