// Save records in enciphered files of the persistent data directory.
#pragma once

#include <optional>
#include <string>

#include "game/model/saving/ISaveLoadSavedGame.h"
#include "game/model/saving/SaveDataConvertor.h"
#include "game/model/saving/SaveFileStore.h"
#include "game/model/saving/StartingSavedData.h"

namespace Game {

class FileSavedGame : public ISaveLoadSavedGame {
public:
    Data::GameInfoStateData Load(const std::string& fileName) const override;
    Engine::Task<Data::GameInfoStateData> LoadAsync(const std::string& fileName) const override;
    void Save(const Data::GameInfoStateData& data, const std::string& fileName) const override;
    Engine::Task<bool> SaveAsync(const Data::GameInfoStateData& data, const std::string& fileName) const override;
    Data::GameInfoStateData CreateStartSavedData() const override;

    // The record in a save text; the starting record when it does not decipher or read.
    Data::GameInfoStateData Decrypt(const std::optional<std::string>& encryptedData) const;

    const Core::Saving::SaveFileStore& Store() const { return _store; }

private:
    Data::GameInfoStateData FromText(const std::string& fileName, const std::optional<std::string>& text) const;

    Core::Saving::SaveFileStore _store;
    Core::Saving::StartingSavedData _startingSavedData;
    SaveDataConvertor _saveDataConvertor;
};

}  // namespace Game
