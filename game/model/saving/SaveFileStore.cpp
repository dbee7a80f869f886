/*
 * Carries save records to and from enciphered files: a record becomes JSON, then cipher text, and
 * reading goes the other way. ReadText or TakeText fetches the raw text and Decode turns it into a
 * record; Encrypt makes the text that Write or WriteAsync stores. Unusable content ends as
 * nullopt, after it has been set aside under a name from BrokenName. Remember and Known form a
 * separate memo, which callers fill and ask themselves.
 */
#include "game/model/saving/SaveFileStore.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/data/FileIO.h"
#include "engine/data/RecordReader.h"
#include "engine/time/Clock.h"
#include "framework/storage/AesEncryption.h"
#include "game/model/saving/GameInfoStateData.h"

namespace Game::Core::Saving {

std::optional<std::string> SaveFileStore::ReadText(std::string_view fileName) const {
    try {
        return _files.Load(fileName);
    } catch (const std::exception& e) {
        // There is no text to copy when the read itself fails, so the file is renamed as a whole.
        MoveAside(fileName, e.what());
        return std::nullopt;
    }
}

std::optional<std::string> SaveFileStore::TakeText(std::string_view fileName,
                                                   const Engine::Task<std::optional<std::string>>& read) const {
    try {
        // Result rethrows what the background read threw, which brings the failure into the same
        // handling as in ReadText.
        return read.Result();
    } catch (const std::exception& e) {
        MoveAside(fileName, e.what());
        return std::nullopt;
    }
}

std::optional<Game::Data::GameInfoStateData> SaveFileStore::Decode(std::string_view fileName,
                                                                   const std::optional<std::string>& text) const {
    // An empty file counts as no save, so no broken copy is made of it.
    if (!text || text->empty()) return std::nullopt;
    const std::optional<std::string> json = AesEncryption::Decrypt(*text);
    if (!json) {
        // The copy holds the text as it was in the file, still enciphered; the file itself stays
        // in place.
        KeepBrokenCopy(fileName, *text, "it does not decipher");
        return std::nullopt;
    }
    try {
        return Engine::FromJsonText<Game::Data::GameInfoStateData>(*json);
    } catch (const std::exception& e) {
        KeepBrokenCopy(fileName, *text, e.what());
        return std::nullopt;
    }
}

std::optional<std::int64_t> SaveFileStore::DateSavedIn(std::string_view fileName) const {
    try {
        // Loads directly instead of through ReadText and Decode, because those would move or copy
        // a bad file and log it.
        const std::optional<std::string> text = _files.Load(fileName);
        if (!text || text->empty()) return std::nullopt;
        const std::optional<std::string> json = AesEncryption::Decrypt(*text);
        if (!json) return std::nullopt;
        return Engine::FromJsonText<Game::Data::GameInfoStateData>(*json).SystemData.DateSaved;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string SaveFileStore::Encrypt(const Game::Data::GameInfoStateData& data) {
    return AesEncryption::Encrypt(Engine::ToJsonText(data));
}

void SaveFileStore::Write(std::string_view fileName, const std::string& text) const { _files.Save(text, fileName); }

Engine::Task<bool> SaveFileStore::WriteAsync(std::string_view fileName, std::string text) const {
    Engine::TaskCompletionSource<bool> result;
    std::string name(fileName);
    // The callback owns a copy of the name, since the view passed in may be gone by the time the
    // write ends.
    _files.SaveAsync(std::move(text), fileName).Then([result, name](Engine::Task<void> write) mutable {
        if (write.IsFaulted()) {
            try {
                // Called only to rethrow the stored exception, so that its message can be logged.
                write.Result();
            } catch (const std::exception& e) {
                Engine::Debug::LogError("Saving: " + name + " was not written: " + e.what());
            }
        }
        // A failed write is reported as false and not as a faulted task, so the caller must look
        // at the value.
        result.SetResult(!write.IsFaulted());
    });
    return result.GetTask();
}

void SaveFileStore::Remember(std::string_view fileName, const std::optional<std::string>& text,
                             SaveHeader header) const {
    // The map's transparent comparison finds a string_view directly; a string is built only for a
    // file's first entry. The memo changes here without a lock, so calls must not overlap between
    // threads.
    auto it = _memo.find(fileName);
    if (it == _memo.end()) it = _memo.emplace(std::string(fileName), Memo{}).first;
    it->second = Memo{text, header};
}

std::optional<SaveHeader> SaveFileStore::Known(std::string_view fileName,
                                               const std::optional<std::string>& text) const {
    const auto it = _memo.find(fileName);
    // The whole text is compared, so a file changed since Remember gives nullopt and must be
    // deciphered anew. A remembered missing text matches a missing one.
    if (it == _memo.end() || it->second.text != text) return std::nullopt;
    return it->second.header;
}

std::string SaveFileStore::BrokenName(std::string_view fileName) const {
    const std::string base = std::string(fileName) + ".broken-" + std::to_string(Engine::Clock::Now().ToFileTime());
    std::string name = base;
    // For a file "s" at file time 500 the first choice is "s.broken-500"; if that exists,
    // "s.broken-500-2" is tried, then "s.broken-500-3", so an earlier copy is not overwritten.
    for (int n = 2; Engine::FileIO::Exists(_files.GetPath(name)); ++n) name = base + "-" + std::to_string(n);
    return name;
}

void SaveFileStore::KeepBrokenCopy(std::string_view fileName, const std::string& text, std::string_view reason) const {
    const std::string copy = BrokenName(fileName);
    try {
        _files.Save(text, copy);
        Engine::Debug::LogError("Saving: " + std::string(fileName) + " cannot be used (" + std::string(reason) +
                                "); its text is kept as " + copy);
    } catch (const std::exception& e) {
        // A copy that cannot be written is logged and not thrown, so the load can go on to another
        // record.
        Engine::Debug::LogError("Saving: " + std::string(fileName) + " cannot be used (" + std::string(reason) +
                                ") and no copy could be kept: " + e.what());
    }
}

void SaveFileStore::MoveAside(std::string_view fileName, std::string_view reason) const {
    const std::string aside = BrokenName(fileName);
    std::error_code error;
    // The error_code form reports failure without throwing; the callers run this inside their
    // catch blocks.
    std::filesystem::rename(_files.GetPath(fileName), _files.GetPath(aside), error);
    if (error)
        Engine::Debug::LogError("Saving: " + std::string(fileName) + " cannot be read (" + std::string(reason) +
                                ") nor moved aside: " + error.message());
    else
        Engine::Debug::LogError("Saving: " + std::string(fileName) + " cannot be read (" + std::string(reason) +
                                "); it is kept as " + aside);
}

}  // namespace Game::Core::Saving
