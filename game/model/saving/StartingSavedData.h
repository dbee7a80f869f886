// The record of a new game: 30 gold, a fresh identity and the current time,
// nothing else. Made afresh on every call.
#pragma once

namespace Game::Core::Data {
struct SystemInfoStateData;
}
namespace Game::Data {
struct GameCurrencyData;
struct GameInfoStateData;
}  // namespace Game::Data

namespace Game::Core::Saving {

class StartingSavedData {
public:
    static constexpr double StartingGold = 30;

    Game::Data::GameInfoStateData GetData() const;
    Data::SystemInfoStateData GetSystemData() const;
    Game::Data::GameCurrencyData GetGameCurrency() const;
};

}  // namespace Game::Core::Saving
