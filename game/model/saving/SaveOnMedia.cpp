/*
 * Keeps one game in two files and settles which copy counts, both when reading and when writing.
 * Load and LoadAsync read main and backup and hand them to GetLoadedData, which also notes the
 * chosen file and the losing copy in mutable members for RestorePassedOver. Save and SaveAsync
 * touch main alone, while SaveBackup and SaveBackupAsync read the backup again and let BackupWins
 * decide the direction of the copy.
 */
#include "game/model/saving/SaveOnMedia.h"

#include <utility>

#include "game/model/saving/FileSavedGame.h"
#include "game/model/saving/SaveOrder.h"

namespace Game {

SaveOnMedia::SaveOnMedia(const std::string& fileName)
    : _fileName(fileName + ".pelm"),
      _backupFileName(fileName + "_backup.pelm"),
      _source(std::make_unique<FileSavedGame>()) {}

Data::GameInfoStateData SaveOnMedia::Load() const {
    const Data::GameInfoStateData main = _source->Load(_fileName);
    const Data::GameInfoStateData backup = _source->Load(_backupFileName);
    return GetLoadedData(main, backup);
}

Engine::Task<Data::GameInfoStateData> SaveOnMedia::LoadAsync() const {
    Engine::TaskCompletionSource<Data::GameInfoStateData> result;
    // The backup is read only after main's read has ended, and the choice runs in the second
    // continuation, since it needs both records.
    _source->LoadAsync(_fileName).Then([this, result](Engine::Task<Data::GameInfoStateData> main) mutable {
        _source->LoadAsync(_backupFileName)
            .Then([this, result, main](Engine::Task<Data::GameInfoStateData> backup) mutable {
                result.SetResult(GetLoadedData(main.Result(), backup.Result()));
            });
    });
    return result.GetTask();
}

Data::GameInfoStateData SaveOnMedia::GetLoadedData(const Data::GameInfoStateData& data,
                                                   const Data::GameInfoStateData& backupData) const {
    // Forget the previous choice first, so RestorePassedOver cannot write back a copy left from an
    // earlier load.
    passedOver_.reset();
    passedOverFileName_.clear();
    bool chooseMain;
    bool sameSave = false;
    // This test comes first, so when both records are new main is returned, and loadedFileName_
    // ends up empty.
    if (backupData.IsNew) {
        chooseMain = true;
    } else if (data.IsNew) {
        loadedFileName_ = _backupFileName;
        return backupData;
    } else if (!data.SystemData.Guid.empty() && data.SystemData.Guid == backupData.SystemData.Guid) {
        // A tie goes to main. With main at 500 s and backup at 600 s the backup is chosen; at 600
        // s each the save dates decide, and equal dates leave main.
        chooseMain = !Core::Saving::PlayedLater(backupData, data);
        // True only when neither copy is later, that is equal play time and equal date; such a
        // backup is not kept as passed over.
        sameSave = !Core::Saving::PlayedLater(data, backupData) && chooseMain;
    } else {
        // For two different games prestige decides, and here a tie goes to the backup: levels 3
        // and 3 make this false, 2 in the backup against 3 in main make it true.
        chooseMain = backupData.Island.Prestige.AccumulatedLevel < data.Island.Prestige.AccumulatedLevel;
    }
    const bool otherIsGame = chooseMain ? !backupData.IsNew : !data.IsNew;
    if (otherIsGame && !sameSave) {
        passedOver_ = chooseMain ? backupData : data;
        passedOverFileName_ = chooseMain ? _backupFileName : _fileName;
    }
    if (!chooseMain) {
        loadedFileName_ = _backupFileName;
        return backupData;
    }
    loadedFileName_ = data.IsNew ? std::string() : _fileName;
    // The result is not looked at; a later write of the backup waits for this one.
    static_cast<void>(_source->SaveAsync(data, _backupFileName));
    return data;
}

void SaveOnMedia::Save(const Data::GameInfoStateData& data) const {
    _source->Save(data, _fileName);
}

void SaveOnMedia::RestorePassedOver() const {
    // Writes to one file run in the order asked, so this lands after the choice's rewrite.
    if (passedOver_) _source->Save(*passedOver_, passedOverFileName_);
}

Engine::Task<bool> SaveOnMedia::SaveAsync(const Data::GameInfoStateData& data) const {
    return _source->SaveAsync(data, _fileName);
}

// Differs from the choice on loading for two different games: the later DateSaved wins here, not
// the higher prestige, and equal dates leave data the winner. Records without a Guid are compared
// as different games.
bool SaveOnMedia::BackupWins(const Data::GameInfoStateData& data, const Data::GameInfoStateData& backup) {
    if (backup.IsNew) return false;
    if (data.IsNew) return true;
    if (!data.SystemData.Guid.empty() && data.SystemData.Guid == backup.SystemData.Guid)
        return Core::Saving::PlayedLater(backup, data);
    return backup.SystemData.DateSaved > data.SystemData.DateSaved;
}

void SaveOnMedia::SaveBackup(const Data::GameInfoStateData& data) const {
    const Data::GameInfoStateData backup = _source->Load(_backupFileName);
    if (BackupWins(data, backup)) {
        _source->Save(backup, _fileName);
        return;
    }
    _source->Save(data, _fileName);
    _source->Save(data, _backupFileName);
}

Engine::Task<bool> SaveOnMedia::SaveBackupAsync(const Data::GameInfoStateData& data) const {
    Engine::TaskCompletionSource<bool> result;
    // The lambda holds data by value, because the caller's reference may be gone by the time the
    // read ends.
    _source->LoadAsync(_backupFileName)
        .Then([this, result, data](Engine::Task<Data::GameInfoStateData> read) mutable {
            const Data::GameInfoStateData& backup = read.Result();
            if (BackupWins(data, backup)) {
                // In this branch data is written nowhere; a true result means that the backup's
                // record reached main.
                _source->SaveAsync(backup, _fileName).Then([result](Engine::Task<bool> w) mutable {
                    result.SetResult(w.Result());
                });
                return;
            }
            _source->SaveAsync(data, _fileName).Then([this, result, data](Engine::Task<bool> main) mutable {
                // The backup is touched only after main is written, so a failed main write leaves
                // the older backup as it was.
                if (!main.Result()) {
                    result.SetResult(false);
                    return;
                }
                _source->SaveAsync(data, _backupFileName).Then([result](Engine::Task<bool> b) mutable {
                    result.SetResult(b.Result());
                });
            });
        });
    return result.GetTask();
}

}  // namespace Game
