/*
 * Keeps one mutex-guarded queue of actions that threads fill through Post and Pump runs on its
 * caller's thread. The same mutex guards the main thread's id, which MarkMainThread sets or,
 * failing that, the first Pump. RunUntil pumps in a loop, so queued work goes on during the wait.
 */
#include "engine/core/MainThread.h"

#include <chrono>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/Debug.h"

namespace Engine {

namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
    std::optional<std::thread::id> mainThread;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    if (!action) return;
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
}

void MainThread::Pump() {
    Queue& q = TheQueue();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        if (!q.mainThread) q.mainThread = std::this_thread::get_id();
        // The swap takes the whole queue at once. The actions then run unlocked, so they can call
        // Post without deadlock, and what they add lands in the emptied queue.
        batch.swap(q.actions);
    }
    for (auto& action : batch) {
        // The batch has already left the queue, so an exception escaping here would lose the
        // actions after it.
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException(std::string_view("unknown exception in a main-thread action"));
        }
    }
}

void MainThread::MarkMainThread() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.mainThread = std::this_thread::get_id();
}

bool MainThread::IsMainThread() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    // False on every thread while no id is set.
    return q.mainThread && *q.mainThread == std::this_thread::get_id();
}

// With a timeout of 0 it still pumps once and tests done() before giving up.
bool MainThread::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    for (;;) {
        Pump();
        if (done()) return true;
        // Compared in double seconds so an infinite or huge timeout cannot overflow.
        if (!(std::chrono::duration<double>(clock::now() - start).count() < timeoutSeconds)) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void MainThread::ResetForTests() {
    std::deque<std::function<void()>> dropped;
    Queue& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        dropped.swap(q.actions);
        q.mainThread.reset();
    }
    // Destroyed outside the lock: a dropped action may own something that posts.
}

}  // namespace Engine
