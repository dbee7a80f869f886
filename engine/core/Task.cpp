#include "engine/core/Task.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine::detail {

namespace {

// Two workers are enough for file IO and the odd callback. The pool lives in a
// function-local static, so its destructor joins the workers at exit after they
// have drained the queue (a save started while quitting still gets written).
class WorkerPool {
public:
    WorkerPool() {
        // The main-thread queue must outlive the pool: workers post to it while
        // draining at exit, and statics are destroyed in reverse order of creation.
        MainThread::IsMainThread();
        for (int i = 0; i < 2; ++i) workers_.emplace_back([this] { Work(); });
    }
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& w : workers_) w.join();
    }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Add(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();  // jobs catch their own exceptions
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace

void RunOnWorker(std::function<void()> job) {
    static WorkerPool pool;
    pool.Add(std::move(job));
}

}  // namespace Engine::detail
