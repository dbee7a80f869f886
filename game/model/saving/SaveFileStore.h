// What the save stores share: enciphered save records in whole files of the
// data directory, written atomically and in order (Pelm::Saving::FileSaveLoad).
//
// A file that exists but cannot be used is never lost: its text is kept beside
// it as "<name>.broken-<file time>" (a file that cannot even be read is moved
// there) and the error is logged. The store also remembers the last text it
// read or wrote per file with what the write rule needs of it, so a save need
// not decipher the backup it wrote itself a moment ago.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "framework/storage/FileSaveLoad.h"

namespace Game::Data {
struct GameInfoStateData;
}

namespace Game::Core::Saving {

// What the load choice and the write rule read of a record.
struct SaveHeader {
    bool IsNew = true;
    std::string Guid;
    std::int64_t DateSaved = 0;
    std::int64_t TotalPlayTime = 0;
};

class SaveFileStore {
public:
    SaveFileStore() = default;

    const Pelm::Saving::FileSaveLoad& Files() const { return _files; }

    // The file's text, nullopt when there is none. A file that cannot be read
    // is moved aside (logged) and counts as missing.
    std::optional<std::string> ReadText(std::string_view fileName) const;
    // The same for a text read in the background: a faulted read is handled here.
    std::optional<std::string> TakeText(std::string_view fileName,
                                        const Engine::Task<std::optional<std::string>>& read) const;

    // The record in a file's text; nullopt for no text or an empty one. A text
    // that does not decipher or is not a save record is kept aside (logged)
    // and gives nullopt.
    std::optional<Game::Data::GameInfoStateData> Decode(std::string_view fileName,
                                                        const std::optional<std::string>& text) const;

    static std::string Encrypt(const Game::Data::GameInfoStateData& data);

    // The save date of the record in a file, read quietly: nullopt for a file
    // that is missing or cannot be used, which the load deals with in its turn.
    std::optional<std::int64_t> DateSavedIn(std::string_view fileName) const;

    // Failures throw, leaving the old file whole.
    void Write(std::string_view fileName, const std::string& text) const;
    // Completes with false when the write failed.
    Engine::Task<bool> WriteAsync(std::string_view fileName, std::string text) const;

    // Remembers what a text gives the write rule; Known answers it for the same text only.
    void Remember(std::string_view fileName, const std::optional<std::string>& text, SaveHeader header) const;
    std::optional<SaveHeader> Known(std::string_view fileName, const std::optional<std::string>& text) const;

    // Writes text beside the file as "<name>.broken-<file time>" and logs why.
    void KeepBrokenCopy(std::string_view fileName, const std::string& text, std::string_view reason) const;

private:
    std::string BrokenName(std::string_view fileName) const;
    void MoveAside(std::string_view fileName, std::string_view reason) const;

    struct Memo {
        std::optional<std::string> text;
        SaveHeader header;
    };

    Pelm::Saving::FileSaveLoad _files;
    mutable std::map<std::string, Memo, std::less<>> _memo;
};

}  // namespace Game::Core::Saving
