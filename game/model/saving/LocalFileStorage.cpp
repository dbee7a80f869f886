/*
 * Keeps the game in a main and a backup file and decides which copy counts. Loads pass both texts
 * through Read, which turns an unusable one into the starting record, and then let Choose order
 * the candidates and, where main wins, bring the backup level. Save makes its own comparison with
 * the backup, which can win over the record being saved. The header remembered beside a text in
 * _source lets Save judge the backup without deciphering it again.
 */
#include "game/model/saving/LocalFileStorage.h"

#include <exception>
#include <utility>

#include "game/model/saving/SaveLoadDataConvertor.h"
#include "game/model/saving/SaveOrder.h"

namespace Game::Core::Saving {

// With TotalPlayTime 1 the header says new; with 2 it does so only if IsNew is set. The limit must
// match the one in Read.
SaveHeader LocalFileStorage::HeaderOf(const Game::Data::GameInfoStateData& record) {
    // A record with a second or less of play reads back as a new game.
    return SaveHeader{record.IsNew || record.SystemData.TotalPlayTime <= 1, record.SystemData.Guid,
                      record.SystemData.DateSaved, record.SystemData.TotalPlayTime};
}

LocalFileStorage::Candidate LocalFileStorage::Read(const std::string& fileName, std::optional<std::string> text) const {
    std::optional<Game::Data::GameInfoStateData> record = _source.Decode(fileName, text);
    if (record && record->SystemData.TotalPlayTime > 1) {
        _source.Remember(fileName, text, HeaderOf(*record));
        return Candidate{std::move(*record), fileName, std::move(text)};
    }
    _source.Remember(fileName, text, SaveHeader{});
    return Candidate{_startingData.GetData(), {}, std::nullopt};
}

std::vector<LocalFileStorage::Candidate> LocalFileStorage::Choose(Candidate main, Candidate backup) const {
    const auto& m = main.Record;
    const auto& b = backup.Record;
    bool chooseMain;
    bool rewriteBackup = false;
    if (b.IsNew) {
        chooseMain = rewriteBackup = true;
    } else if (m.IsNew) {
        chooseMain = false;
    } else if (m.SystemData.Guid == b.SystemData.Guid) {
        // Equal copies count as a win for main. With main at 100 s and the backup at 250 s the
        // backup is chosen and nothing is rewritten; the other way round main is chosen and copied
        // over the backup.
        chooseMain = rewriteBackup = !PlayedLater(b, m);
    } else {
        // Two different games: main goes first and the backup file keeps the other one.
        chooseMain = true;
    }
    if (rewriteBackup) {
        std::string text = main.Text ? *main.Text : Encrypt(m);
        // Not awaited; a later read or write of the backup waits for it. A
        // backup that already holds exactly this text is left alone.
        if (text != backup.Text) {
            _source.Remember(_backupFileName, text, HeaderOf(m));
            static_cast<void>(_source.WriteAsync(_backupFileName, std::move(text)));
        }
    }

    Candidate& chosen = chooseMain ? main : backup;
    Candidate& other = chooseMain ? backup : main;
    // backup.Text is still the text that was read, even if the file is being rewritten, so an
    // older game stays available as a fallback. Equal texts would only repeat the same record.
    const bool otherIsGame = !other.Record.IsNew && other.Text != chosen.Text;
    const bool chosenIsNew = chosen.Record.IsNew;
    std::vector<Candidate> candidates;
    candidates.push_back(std::move(chosen));
    if (otherIsGame) candidates.push_back(std::move(other));
    if (!chosenIsNew) candidates.push_back(Candidate{_startingData.GetData(), {}, std::nullopt});
    return candidates;
}

std::vector<LocalFileStorage::Candidate> LocalFileStorage::LoadCandidates() const {
    Candidate main = Read(_fileName, _source.ReadText(_fileName));
    Candidate backup = Read(_backupFileName, _source.ReadText(_backupFileName));
    return Choose(std::move(main), std::move(backup));
}

Game::Data::GameInfoStateData LocalFileStorage::Load() const { return std::move(LoadCandidates().front().Record); }

Engine::Task<Game::Data::GameInfoStateData> LocalFileStorage::LoadAsync() const {
    Engine::TaskCompletionSource<Game::Data::GameInfoStateData> result;
    _source.Files().LoadAsync(_fileName).Then([this, result](Engine::Task<std::optional<std::string>> readMain) mutable {
        Candidate main = Read(_fileName, _source.TakeText(_fileName, readMain));
        // The backup is read only after main has been, and main waits inside the callback until
        // Choose can have both.
        _source.Files().LoadAsync(_backupFileName).Then(
            [this, result, main = std::move(main)](Engine::Task<std::optional<std::string>> readBackup) mutable {
                Candidate backup = Read(_backupFileName, _source.TakeText(_backupFileName, readBackup));
                result.SetResult(std::move(Choose(std::move(main), std::move(backup)).front().Record));
            });
    });
    return result.GetTask();
}

Game::Data::GameInfoStateData LocalFileStorage::GetData(const std::optional<std::string>& stringData,
                                                        const std::optional<std::string>& stringBackupData) const {
    // Goes through Choose, so this call can also write the backup file.
    return std::move(Choose(Read(_fileName, stringData), Read(_backupFileName, stringBackupData)).front().Record);
}

SaveHeader LocalFileStorage::BackupHeader(const std::optional<std::string>& text) const {
    if (std::optional<SaveHeader> known = _source.Known(_backupFileName, text)) return *known;
    return HeaderOf(Read(_backupFileName, text).Record);
}

void LocalFileStorage::Save(const Game::Data::GameInfoStateData& data) const {
    const std::optional<std::string> backupText = _source.ReadText(_backupFileName);
    const SaveHeader backup = BackupHeader(backupText);
    // With a shared identity the play time counts before the date: a backup with 500 s beats a
    // record with 400 s even if the record was saved later. An empty Guid matches nothing, so the
    // dates decide.
    const bool backupLater =
        !backup.Guid.empty() && backup.Guid == data.SystemData.Guid
            ? PlayedLater(backup.TotalPlayTime, backup.DateSaved, data.SystemData.TotalPlayTime,
                          data.SystemData.DateSaved)
            : backup.DateSaved > data.SystemData.DateSaved;
    if (backupText && !backup.IsNew && (data.IsNew || backupLater)) {
        // The backup holds a later game: it wins.
        _source.Write(_fileName, *backupText);
        return;
    }
    // Enciphering comes first and main second, so an exception at either point leaves the backup
    // and its remembered header as they were.
    const std::string text = Encrypt(data);
    _source.Write(_fileName, text);
    _source.Write(_backupFileName, text);
    _source.Remember(_backupFileName, text, HeaderOf(data));
}

Engine::Task<bool> LocalFileStorage::SaveAsync(const Game::Data::GameInfoStateData& data) const {
    std::string text;
    try {
        text = Encrypt(data);
    } catch (const std::exception&) {
        return Engine::Task<bool>::FromResult(false);
    }
    // The backup is not touched; a later Choose or Save can bring it level.
    return _source.WriteAsync(_fileName, std::move(text));
}

Game::Data::GameInfoStateData LocalFileStorage::Decrypt(const std::optional<std::string>& encryptedData) const {
    return SaveLoadDataConvertor::GetData(encryptedData, true);
}

std::string LocalFileStorage::Encrypt(const Game::Data::GameInfoStateData& data) { return SaveFileStore::Encrypt(data); }

}  // namespace Game::Core::Saving
