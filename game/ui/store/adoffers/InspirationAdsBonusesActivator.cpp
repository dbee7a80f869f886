/*
 * Looks up the offer's waiting timer through the game's purchases and hands it to the display
 * once, in Init.
 */
#include "game/ui/store/adoffers/InspirationAdsBonusesActivator.h"

#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/purchasing/bonuses/InspirationAdsBonuses.h"
#include "game/ui/store/freerewards/TimerBinding.h"

namespace Game::Purchasing::UI::Windows::InspirationAdsBonuses {

void InspirationAdsBonusesActivator::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    // Without game info or purchases the display is left unbound.
    if (!gameInfo || !gameInfo->Purchases()) return;
    BindTimer(_timerDisplay.get(), gameInfo->Purchases()->InspirationAdsBonuses().WaitingTimer());
}

}  // namespace Game::Purchasing::UI::Windows::InspirationAdsBonuses
