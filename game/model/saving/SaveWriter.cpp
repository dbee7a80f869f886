/*
 * Runs jobs on a single worker thread that the first Submit starts, with one slot for the job that
 * waits. The mutex guards the slot, the flags and the outcome, and one condition variable wakes
 * both the worker and callers of Wait.
 */
#include "game/model/saving/SaveWriter.h"

#include <exception>
#include <utility>

namespace Game::Core::Saving {

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
        if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
    }
    changed_.notify_all();
}

bool SaveWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return running_ || waiting_.has_value();
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !running_ && !waiting_; });
}

std::optional<std::string> SaveWriter::TakeOutcome() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

void SaveWriter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
        if (!waiting_) return;  // stopping with nothing left to write
        Job job = std::move(*waiting_);
        waiting_.reset();
        running_ = true;
        // The job runs unlocked so Submit and Busy do not block on it; running_ is already set, so
        // Wait sees no idle gap.
        lock.unlock();
        std::string failure;
        try {
            job();
        } catch (const std::exception& e) {
            failure = e.what();
            // An empty text stands for success, so a failure without a message needs one.
            if (failure.empty()) failure = "unknown failure";
        } catch (...) {
            failure = "unknown failure";
        }
        lock.lock();
        running_ = false;
        outcome_ = std::move(failure);
        changed_.notify_all();
    }
}

}  // namespace Game::Core::Saving
