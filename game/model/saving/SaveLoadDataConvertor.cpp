/*
 * Turns stored text or a parsed record into the record to start from, putting the starting one in
 * place of what cannot be read or was barely played. Convert differs: it applies no play-time test
 * and lets a parsing error through.
 */
#include "game/model/saving/SaveLoadDataConvertor.h"

#include <exception>

#include "engine/data/RecordReader.h"
#include "framework/storage/AesEncryption.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/saving/SaveDataConvertor.h"
#include "game/model/saving/StartingSavedData.h"

namespace Game {

namespace {
const Core::Saving::StartingSavedData _startingData;
}

Data::GameInfoStateData SaveLoadDataConvertor::GetData(const std::optional<std::string>& data, bool isEncrypted) {
    try {
        const std::optional<std::string> text = isEncrypted ? AesEncryption::Decrypt(data) : data;
        if (!text) return GetDefaultData();
        return GetData(Engine::FromJsonText<Data::GameInfoStateData>(*text));
    } catch (const std::exception&) {
        return GetDefaultData();
    }
}

Data::GameInfoStateData SaveLoadDataConvertor::GetData(Data::GameInfoStateData data) {
    // Play time of 0 or 1 second counts as no progress: 1 gives the starting record, 2 keeps the
    // saved one.
    if (data.SystemData.TotalPlayTime > 1) return data;
    return GetDefaultData();
}

Data::GameInfoStateData SaveLoadDataConvertor::GetDefaultData() { return _startingData.GetData(); }

Data::GameInfoStateData SaveLoadDataConvertor::Convert(const std::optional<std::string>& data) {
    return SaveDataConvertor().Convert(data);
}

}  // namespace Game
