// Whole text files in the persistent data directory.
//
// Every write is atomic (a temporary file beside the target, synced, then
// renamed over it), and the operations on one file run one at a time in the
// order they were asked for: a read or write waits for the one in flight, so
// an unawaited background write can never be overtaken by a later one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Task.h"

namespace Pelm::Saving {

class FileSaveLoad {
public:
    // Captures the persistent data directory; construct it once the engine runs.
    FileSaveLoad();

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

    // Writes sync the data to disk before the rename. On by default; the
    // benchmarks turn it off to measure the game's own work.
    static void SetFlushToDisk(bool flush);
    static bool FlushToDisk();

    // Waits until nothing is in flight or queued on any file: for tests, and for
    // the headless run, whose simulated time must not run ahead of the disk.
    static bool WaitForIdle(double timeoutSeconds = 10);

private:
    std::string _pathApplication;
};

}  // namespace Pelm::Saving
