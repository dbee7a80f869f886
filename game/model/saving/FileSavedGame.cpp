/*
 * Loads and saves whole game records by file name, and gives the starting record for a text that
 * cannot be decoded. Both loads pass their text through FromText, so they treat a bad file alike.
 * Both saves encipher the record before the store is given anything to write, so a record that
 * cannot be enciphered leaves the file as it was.
 */
#include "game/model/saving/FileSavedGame.h"

#include <exception>

#include "framework/storage/AesEncryption.h"
#include "game/model/saving/GameInfoStateData.h"

namespace Game {

Data::GameInfoStateData FileSavedGame::CreateStartSavedData() const { return _startingSavedData.GetData(); }

Data::GameInfoStateData FileSavedGame::FromText(const std::string& fileName,
                                                const std::optional<std::string>& text) const {
    std::optional<Data::GameInfoStateData> record = _store.Decode(fileName, text);
    return record ? std::move(*record) : CreateStartSavedData();
}

Data::GameInfoStateData FileSavedGame::Load(const std::string& fileName) const {
    return FromText(fileName, _store.ReadText(fileName));
}

Engine::Task<Data::GameInfoStateData> FileSavedGame::LoadAsync(const std::string& fileName) const {
    Engine::TaskCompletionSource<Data::GameInfoStateData> result;
    // The callback keeps a raw this, so this object must outlive the read. Its copy of result
    // completes the task returned below.
    _store.Files().LoadAsync(fileName).Then([this, result, fileName](Engine::Task<std::optional<std::string>> read) mutable {
        result.SetResult(FromText(fileName, _store.TakeText(fileName, read)));
    });
    return result.GetTask();
}

void FileSavedGame::Save(const Data::GameInfoStateData& data, const std::string& fileName) const {
    _store.Write(fileName, Core::Saving::SaveFileStore::Encrypt(data));
}

Engine::Task<bool> FileSavedGame::SaveAsync(const Data::GameInfoStateData& data, const std::string& fileName) const {
    std::string text;
    // Only enciphering is guarded here; its failure becomes a finished task holding false instead
    // of an exception.
    try {
        text = Core::Saving::SaveFileStore::Encrypt(data);
    } catch (const std::exception&) {
        return Engine::Task<bool>::FromResult(false);
    }
    return _store.WriteAsync(fileName, std::move(text));
}

Data::GameInfoStateData FileSavedGame::Decrypt(const std::optional<std::string>& encryptedData) const {
    try {
        const std::optional<std::string> json = AesEncryption::Decrypt(encryptedData);
        return _saveDataConvertor.Convert(json);
    } catch (const std::exception&) {
        return CreateStartSavedData();
    }
}

}  // namespace Game
