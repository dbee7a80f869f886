/*
 * Fills in only the fields in which a new game differs from default data; GetData joins the parts
 * made by the other two methods.
 */
#include "game/model/saving/StartingSavedData.h"

#include "engine/time/Clock.h"
#include "game/model/saving/GameCurrencyData.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/saving/SystemInfoStateData.h"
#include "game/model/state/Guid.h"

namespace Game::Core::Saving {

Game::Data::GameInfoStateData StartingSavedData::GetData() const {
    Game::Data::GameInfoStateData data;
    // SaveOnMedia tests this mark, so a starting record loses to a stored game whatever its date.
    data.IsNew = true;
    data.SystemData = GetSystemData();
    data.Currency = GetGameCurrency();
    return data;
}

Data::SystemInfoStateData StartingSavedData::GetSystemData() const {
    Data::SystemInfoStateData data;
    data.Guid = NewGuidText();
    data.DateSaved = Engine::Clock::Now().ToFileTime();
    return data;
}

Game::Data::GameCurrencyData StartingSavedData::GetGameCurrency() const {
    Game::Data::GameCurrencyData data;
    // 30 is far below 10^15, so the mantissa holds the whole amount.
    data.Gold.Mantissa = StartingGold;
    return data;
}

}  // namespace Game::Core::Saving
