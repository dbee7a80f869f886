// The player's currencies; the masters are saved under "Managers".
#pragma once

#include "engine/data/Record.h"
#include "game/model/saving/ScientificNotationData.h"

namespace Game::Data {

struct GameCurrencyData {
    int Gems = 0;
    int Managers = 0;
    ScientificNotationData Gold;
    ScientificNotationData Influence;
};
ISLE_RECORD(GameCurrencyData, Gems, Managers, Gold, Influence);

}  // namespace Game::Data
