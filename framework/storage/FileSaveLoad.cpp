#include "framework/storage/FileSaveLoad.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>

#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"

namespace Pelm::Saving {

namespace {

std::atomic<bool> flushToDisk{true};

// The queue of operations on one path. Invariant: while jobs are queued,
// `busy` is set (an operation runs inline or a drainer is on its way).
struct Gate {
    std::mutex mutex;
    bool busy = false;
    std::deque<std::function<void()>> queued;
};

struct Gates {
    std::mutex mutex;
    std::condition_variable idle;
    std::map<std::string, std::shared_ptr<Gate>, std::less<>> byPath;
    int active = 0;  // gates that are busy, for the tests' wait
};

// Never destroyed: background writes still draining at exit use it.
Gates& AllGates() {
    static Gates* gates = new Gates;
    return *gates;
}

std::shared_ptr<Gate> GateFor(const std::string& path) {
    Gates& all = AllGates();
    std::lock_guard lock(all.mutex);
    auto& gate = all.byPath[path];
    if (!gate) gate = std::make_shared<Gate>();
    return gate;
}

void CountActive(int delta) {
    Gates& all = AllGates();
    {
        std::lock_guard lock(all.mutex);
        all.active += delta;
    }
    if (delta < 0) all.idle.notify_all();
}

// Claims the gate when it is free; the caller then runs its operation inline.
bool TryClaim(Gate& gate) {
    std::lock_guard lock(gate.mutex);
    if (gate.busy) return false;
    gate.busy = true;
    CountActive(1);
    return true;
}

void Drain(const std::shared_ptr<Gate>& gate);

// Hands the gate to the next queued job, or frees it.
void Release(const std::shared_ptr<Gate>& gate) {
    std::unique_lock lock(gate->mutex);
    if (gate->queued.empty()) {
        gate->busy = false;
        lock.unlock();
        CountActive(-1);
        return;
    }
    lock.unlock();
    Engine::Task<void>::Run([gate] { Drain(gate); });
}

void Drain(const std::shared_ptr<Gate>& gate) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(gate->mutex);
            if (gate->queued.empty()) {
                gate->busy = false;
                lock.unlock();
                CountActive(-1);
                return;
            }
            job = std::move(gate->queued.front());
            gate->queued.pop_front();
        }
        job();  // jobs deliver their own exceptions
    }
}

// Queues a job behind whatever runs on the path; starts a drainer if nothing does.
void Enqueue(const std::shared_ptr<Gate>& gate, std::function<void()> job) {
    bool start = false;
    {
        std::lock_guard lock(gate->mutex);
        gate->queued.push_back(std::move(job));
        if (!gate->busy) {
            gate->busy = true;
            start = true;
        }
    }
    if (start) {
        CountActive(1);
        Engine::Task<void>::Run([gate] { Drain(gate); });
    }
}

// Runs work on this thread when the path is free, else waits its turn.
template <class Work>
auto RunInOrder(const std::string& path, Work work) -> decltype(work()) {
    using Result = decltype(work());
    const std::shared_ptr<Gate> gate = GateFor(path);
    if (TryClaim(*gate)) {
        struct Releaser {
            const std::shared_ptr<Gate>& gate;
            ~Releaser() { Release(gate); }
        } releaser{gate};
        return work();
    }
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> future = promise->get_future();
    Enqueue(gate, [promise, &work] {
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                promise->set_value();
            } else {
                promise->set_value(work());
            }
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    return future.get();
}

std::optional<std::string> ReadText(const std::string& path) {
    std::optional<std::string> text = Engine::FileIO::ReadAllText(path);
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

}  // namespace

FileSaveLoad::FileSaveLoad() : _pathApplication(Engine::Paths::PersistentDataPath()) {}

std::string FileSaveLoad::GetPath(std::string_view fileName) const {
    std::string path = _pathApplication;
    path += '/';
    path += fileName;
    return path;
}

std::optional<std::string> FileSaveLoad::Load(std::string_view fileName) const {
    const std::string path = GetPath(fileName);
    return RunInOrder(path, [&path] { return ReadText(path); });
}

void FileSaveLoad::Save(std::string_view data, std::string_view fileName) const {
    const std::string path = GetPath(fileName);
    RunInOrder(path, [&path, data] { Engine::FileIO::WriteAllTextAtomic(path, data, FlushToDisk()); });
}

Engine::Task<std::optional<std::string>> FileSaveLoad::LoadAsync(std::string_view fileName) const {
    std::string path = GetPath(fileName);
    const std::shared_ptr<Gate> gate = GateFor(path);
    {
        // With nothing in flight the existence test is final; otherwise a
        // queued write may still create the file.
        std::lock_guard lock(gate->mutex);
        if (!gate->busy && !Engine::FileIO::Exists(path))
            return Engine::Task<std::optional<std::string>>::FromResult(std::optional<std::string>{});
    }
    Engine::TaskCompletionSource<std::optional<std::string>> source;
    Enqueue(gate, [source, path = std::move(path)]() mutable {
        try {
            source.SetResult(ReadText(path));
        } catch (...) {
            source.SetException(std::current_exception());
        }
    });
    return source.GetTask();
}

Engine::Task<void> FileSaveLoad::SaveAsync(std::string data, std::string_view fileName) const {
    std::string path = GetPath(fileName);
    const std::shared_ptr<Gate> gate = GateFor(path);
    Engine::TaskCompletionSource<void> source;
    Enqueue(gate, [source, path = std::move(path), data = std::move(data)]() mutable {
        try {
            Engine::FileIO::WriteAllTextAtomic(path, data, FlushToDisk());
            source.SetResult();
        } catch (...) {
            source.SetException(std::current_exception());
        }
    });
    return source.GetTask();
}

void FileSaveLoad::SetFlushToDisk(bool flush) { flushToDisk = flush; }
bool FileSaveLoad::FlushToDisk() { return flushToDisk; }

bool FileSaveLoad::WaitForIdle(double timeoutSeconds) {
    Gates& all = AllGates();
    std::unique_lock lock(all.mutex);
    return all.idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&all] { return all.active == 0; });
}

}  // namespace Pelm::Saving
