// The base driver's files, "saved.data.pelm" and "saved.data_backup.pelm":
// the choice between them when loading and the write rule when saving. A
// record counts only when more than a second has been played in it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/saving/SaveFileStore.h"
#include "game/model/saving/StartingSavedData.h"

namespace Game::Core::Saving {

class LocalFileStorage {
public:
    static constexpr const char* _fileName = "saved.data.pelm";
    static constexpr const char* _backupFileName = "saved.data_backup.pelm";

    // A record the load can start from, with the file and text it is the
    // record of (none for the starting record).
    struct Candidate {
        Game::Data::GameInfoStateData Record;
        std::string FileName;
        std::optional<std::string> Text;
    };

    // The chosen record (see GetData).
    Game::Data::GameInfoStateData Load() const;
    Engine::Task<Game::Data::GameInfoStateData> LoadAsync() const;
    // Load's choice first, then the other copy when it holds a game of its own,
    // then the starting record: what to fall back on when a record cannot be built.
    std::vector<Candidate> LoadCandidates() const;

    // The write rule: the enciphered record goes to main and then backup,
    // unless the backup holds a later game, which is then copied over main
    // (of one game the copy played longer; of two, the later save date).
    void Save(const Game::Data::GameInfoStateData& data) const;
    // The main file only.
    Engine::Task<bool> SaveAsync(const Game::Data::GameInfoStateData& data) const;

    // The choice between the two texts: a new backup gives main (and main is
    // written to the backup), a new main gives the backup; with one identity
    // the copy played longer wins, then the later save (main on a tie, then
    // rewriting the backup); with two, main.
    Game::Data::GameInfoStateData GetData(const std::optional<std::string>& stringData,
                                          const std::optional<std::string>& stringBackupData) const;

    Game::Data::GameInfoStateData Decrypt(const std::optional<std::string>& encryptedData) const;
    static std::string Encrypt(const Game::Data::GameInfoStateData& data);

    const SaveFileStore& Store() const { return _source; }

private:
    Candidate Read(const std::string& fileName, std::optional<std::string> text) const;
    std::vector<Candidate> Choose(Candidate main, Candidate backup) const;
    SaveHeader BackupHeader(const std::optional<std::string>& text) const;
    // What reading the record back would give the write rule.
    static SaveHeader HeaderOf(const Game::Data::GameInfoStateData& record);

    SaveFileStore _source;
    StartingSavedData _startingData;
};

}  // namespace Game::Core::Saving
