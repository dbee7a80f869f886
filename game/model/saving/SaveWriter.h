// Runs a save driver's writes off the main thread, one at a time, so a frame
// never waits on the disk. Only the newest record matters: a write asked for
// while one is in flight waits, and a later one replaces it (the two are
// merged). The writes themselves stay atomic and synced (FileIO).
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Game::Core::Saving {

class SaveWriter {
public:
    // A write; it throws to say why it failed.
    using Job = std::function<void()>;

    SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    // Finishes what was asked for.
    ~SaveWriter();

    void Submit(Job job);
    // A write runs or waits.
    bool Busy() const;
    // Blocks until no write runs or waits.
    void Wait();
    // How the writes that ended since the last call went: the last one's
    // failure, or an empty text when it was written; nullopt when none ended.
    std::optional<std::string> TakeOutcome();

private:
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;
    bool running_ = false;
    bool stopping_ = false;
    std::optional<std::string> outcome_;
    std::thread thread_;
};

}  // namespace Game::Core::Saving
