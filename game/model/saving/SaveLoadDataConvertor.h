// The base driver's reading of save text: a record is kept only when more
// than a second has been played in it; anything else is a new game.
#pragma once

#include <optional>
#include <string>

namespace Game::Data {
struct GameInfoStateData;
}

namespace Game {

class SaveLoadDataConvertor {
public:
    // Deciphers first when isEncrypted. Never throws: any failure gives the starting record.
    static Data::GameInfoStateData GetData(const std::optional<std::string>& data, bool isEncrypted);
    // The record when its TotalPlayTime is above 1 second, else the starting record.
    static Data::GameInfoStateData GetData(Data::GameInfoStateData data);
    static Data::GameInfoStateData GetDefaultData();
    // As SaveDataConvertor::Convert.
    static Data::GameInfoStateData Convert(const std::optional<std::string>& data);
};

}  // namespace Game
