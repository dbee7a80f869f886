/*
 * Subscribes once, in Init, to the failed spends of masters and opens the window at each; the size
 * of the shortfall is ignored, as the window grants a fixed count.
 */
#include "game/ui/store/adoffers/NotEnoughManagerChecker.h"

#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/store/adoffers/NotEnoughMastersWindow.h"

namespace Game::Purchasing::UI {

void NotEnoughManagerChecker::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo || !gameInfo->Currency()) return;
    failedSpend_ = gameInfo->Currency()->Masters().FailedSpend().Subscribe([this](int) {
        if (auto* window = _notEnoughMastersWindow.get()) window->Open();
    });
}

}  // namespace Game::Purchasing::UI
