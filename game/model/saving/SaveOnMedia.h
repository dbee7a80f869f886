// The mobile store: a main and a backup file named after a base name
// ("<base>.pelm", "<base>_backup.pelm"), the choice between them when loading
// and the rule for what a save writes where. The store must outlive its tasks.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/saving/ISaveLoadSavedGame.h"

namespace Game {

class SaveOnMedia {
public:
    explicit SaveOnMedia(const std::string& fileName);

    const std::string& FileName() const { return _fileName; }
    const std::string& BackupFileName() const { return _backupFileName; }

    Data::GameInfoStateData Load() const;
    Engine::Task<Data::GameInfoStateData> LoadAsync() const;
    // The choice between the two copies; rewrites the backup with main (not
    // awaited) when main is chosen over a new, older or lower-prestige backup.
    Data::GameInfoStateData GetLoadedData(const Data::GameInfoStateData& data,
                                          const Data::GameInfoStateData& backupData) const;

    // The file the last choice went on from; empty when it gave the starting record.
    const std::string& LoadedFileName() const { return loadedFileName_; }
    // The copy the last choice passed over when it holds a game of its own (not
    // the starting record, not the chosen save again), and its file: what the
    // driver goes on from when the chosen record cannot be built. The choice
    // may already have rewritten that file, so it is kept here as it was read.
    const std::optional<Data::GameInfoStateData>& PassedOver() const { return passedOver_; }
    const std::string& PassedOverFileName() const { return passedOverFileName_; }
    // Puts the passed-over copy back into its file (after the writes already asked for).
    void RestorePassedOver() const;

    // The main file only.
    void Save(const Data::GameInfoStateData& data) const;
    Engine::Task<bool> SaveAsync(const Data::GameInfoStateData& data) const;

    // The write rule: the record goes to main and then backup, unless the
    // backup holds a later game, which is then copied over main instead (of
    // one game the copy played longer; of two, the later save date).
    void SaveBackup(const Data::GameInfoStateData& data) const;
    Engine::Task<bool> SaveBackupAsync(const Data::GameInfoStateData& data) const;

private:
    static bool BackupWins(const Data::GameInfoStateData& data, const Data::GameInfoStateData& backup);

    std::string _fileName;
    std::string _backupFileName;
    std::unique_ptr<ISaveLoadSavedGame> _source;
    mutable std::string loadedFileName_;
    mutable std::optional<Data::GameInfoStateData> passedOver_;
    mutable std::string passedOverFileName_;
};

}  // namespace Game
