/*
 * Looks up the free calendar once in Init and passes its timer to BindTimer; without a GameInfo or
 * its purchases the display stays unbound.
 */
#include "game/ui/store/freerewards/FreeCalendarChecker.h"

#include "game/model/state/GameInfo.h"
#include "game/purchasing/FreeCalendar.h"
#include "game/purchasing/Purchases.h"
#include "game/ui/store/freerewards/TimerBinding.h"

namespace Game::Purchasing::UI {

void FreeCalendarChecker::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo || !gameInfo->Purchases()) return;
    BindTimer(_timerDisplay.get(), gameInfo->Purchases()->FreeCalendar().Timer());
}

}  // namespace Game::Purchasing::UI
