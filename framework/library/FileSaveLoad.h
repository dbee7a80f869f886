// The older library's whole-text-file store in the persistent data directory.
// It behaves exactly as Pelm::Saving::FileSaveLoad because every operation
// goes through one: writes are atomic, and operations of both stores on one
// file run one at a time in the order they were asked for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"
#include "framework/storage/FileSaveLoad.h"

namespace PelmLibrary {

class FileSaveLoad {
public:
    // Captures the persistent data directory; construct it once the engine runs.
    FileSaveLoad() = default;

    // The directory, "/" and the name; no directory is created.
    std::string GetPath(std::string_view fileName) const;

    // The text (a leading UTF-8 byte-order mark dropped); nullopt when there is
    // no such file. Other failures throw.
    std::optional<std::string> Load(std::string_view fileName) const;
    // Writes data as UTF-8 without a byte-order mark. Failures throw and leave the old file whole.
    void Save(std::string_view data, std::string_view fileName) const;

    // A missing file with nothing in flight on it gives a task already completed
    // with nullopt. Failures fault the task.
    Engine::Task<std::optional<std::string>> LoadAsync(std::string_view fileName) const;
    Engine::Task<void> SaveAsync(std::string data, std::string_view fileName) const;

private:
    // Holds the captured directory.
    Pelm::Saving::FileSaveLoad store_;
};

}  // namespace PelmLibrary
