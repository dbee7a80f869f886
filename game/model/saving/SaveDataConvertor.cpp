/*
 * Gives the starting record for missing or empty text and otherwise parses the JSON, letting a
 * parsing error reach the caller.
 */
#include "game/model/saving/SaveDataConvertor.h"

#include "engine/data/RecordReader.h"
#include "game/model/saving/GameInfoStateData.h"

namespace Game {

Data::GameInfoStateData SaveDataConvertor::Convert(const std::optional<std::string>& data) const {
    if (!data || data->empty()) return _startingSavedData.GetData();
    return Engine::FromJsonText<Data::GameInfoStateData>(*data);
}

}  // namespace Game
