/*
 * Ties the stock of each rare ore and of the gems to its display once, when the scene starts. The
 * displays receive the storages themselves and Init does nothing further. Whatever is missing, be
 * it the island, a display, an ore or the currency, is skipped, and the rest are still bound.
 */
#include "game/ui/hud/RareOreCurrencyDisplay.h"

#include "game/model/economy/island/Island.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Hud {

void RareOreCurrencyDisplay::Init() {
    GameInfo* gameInfo = GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr) return;
    auto& ores = gameInfo->Island()->RareOreMining().RareOres();
    // The order matters: ore ids start at 1 and the array at 0, so id 2 goes to displays[1], the
    // omeril one.
    const Engine::Ref<Display::ValueDisplay::IntScnValueDisplay>* displays[] = {
        &_craftonCurrencyDisplay, &_omerilCurrencyDisplay, &_berlonCurrencyDisplay};
    for (int id = 1; id <= 3; ++id)
        if (auto* display = displays[id - 1]->get())
            if (auto* ore = ores.GetItem(id)) display->Init(ore->Storage());
    if (auto* gems = _gemsCurrencyDisplay.get(); gems && gameInfo->Currency()) gems->Init(gameInfo->Currency()->Gems());
}

}  // namespace Game::UI::Hud
