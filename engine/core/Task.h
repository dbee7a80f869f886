// Tasks whose completion and continuations always run on the main thread.
//
//   Engine::Task<std::string>::Run([] { return ReadBigFile(); })
//       .Then([](Engine::Task<std::string> t) { if (!t.IsFaulted()) Use(t.Result()); });
//
// A Task is a copyable handle on shared state. Its state changes only on the
// main thread, so IsCompleted, Result and Then belong there too.
#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"

namespace Engine {

template <class T>
class Task;
template <class T>
class TaskCompletionSource;

namespace detail {

// Runs a job on the background worker pool (two threads, joined at exit).
void RunOnWorker(std::function<void()> job);

template <class T>
struct TaskValue {
    std::optional<T> value;
};
template <>
struct TaskValue<void> {};

template <class T>
struct TaskResultRef {
    using type = const T&;
};
template <>
struct TaskResultRef<void> {
    using type = void;
};

template <class T>
struct TaskState : TaskValue<T> {
    bool completed = false;  // main thread only
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
    // Set by whoever first delivers an outcome, from any thread.
    std::atomic<bool> claimed{false};

    // Main thread. Continuations run in the order they were added; one that
    // throws is logged and the others still run.
    void Complete() {
        completed = true;
        auto pending = std::move(continuations);
        continuations.clear();
        for (auto& c : pending) {
            try {
                c();
            } catch (const std::exception& e) {
                Debug::LogException(e);
            } catch (...) {
                Debug::LogException(std::string_view("unknown exception in a task continuation"));
            }
        }
    }
};

}  // namespace detail

template <class T>
class Task {
public:
    using State = detail::TaskState<T>;

    // An empty handle; give it a task before use.
    Task() = default;

    // Runs work on a background worker; the task completes on the main thread.
    static Task Run(std::function<T()> work) {
        auto state = std::make_shared<State>();
        state->claimed = true;
        detail::RunOnWorker([state, work = std::move(work)] {
            try {
                if constexpr (std::is_void_v<T>)
                    work();
                else
                    state->value.emplace(work());
            } catch (...) {
                state->error = std::current_exception();
            }
            // The queue's lock publishes the worker's writes to the main thread.
            MainThread::Post([state] { state->Complete(); });
        });
        return Task(std::move(state));
    }

    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto state = std::make_shared<State>();
        state->claimed = true;
        state->value.emplace(std::move(value));
        state->completed = true;
        return Task(std::move(state));
    }

    // Completes on the main thread once the real time has passed (checked at each pump).
    static Task Delay(double seconds)
        requires std::is_void_v<T>
    {
        auto state = std::make_shared<State>();
        state->claimed = true;
        if (!(seconds > 0)) seconds = 0;  // NaN and negative delays complete at the next pump
        const double due = Now() + seconds;
        PostDelayCheck(state, due);
        return Task(std::move(state));
    }

    bool IsValid() const { return state_ != nullptr; }
    bool IsCompleted() const { return Get().completed; }
    bool IsFaulted() const { return Get().completed && Get().error != nullptr; }

    // The result, or the stored exception rethrown. The task must have completed.
    typename detail::TaskResultRef<T>::type Result() const {
        const State& s = Get();
        if (!s.completed) throw std::logic_error("The task has not completed yet");
        if (s.error) std::rethrow_exception(s.error);
        if constexpr (!std::is_void_v<T>) return *s.value;
    }

    // Runs on the main thread when the task completes (posted if it already has).
    void Then(std::function<void(Task)> continuation) const {
        State& s = Get();
        Task self = *this;
        if (s.completed) {
            MainThread::Post([self, continuation = std::move(continuation)] { continuation(self); });
        } else {
            s.continuations.push_back([self, continuation = std::move(continuation)] { continuation(self); });
        }
    }

private:
    friend class TaskCompletionSource<T>;

    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    State& Get() const {
        if (!state_) throw std::logic_error("The task handle is empty");
        return *state_;
    }

    static double Now() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    static void PostDelayCheck(std::shared_ptr<State> state, double due) {
        MainThread::Post([state = std::move(state), due]() mutable {
            if (Now() >= due)
                state->Complete();
            else
                PostDelayCheck(std::move(state), due);
        });
    }

    std::shared_ptr<State> state_;
};

// The producing side of a task completed by hand. SetResult and SetException
// may be called from any thread; the task completes at the next main-thread pump.
// A second outcome is a programming error.
template <class T>
class TaskCompletionSource {
public:
    using State = detail::TaskState<T>;

    TaskCompletionSource() : state_(std::make_shared<State>()) {}

    Task<T> GetTask() const { return Task<T>(state_); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    void SetResult(U value) {
        Claim();
        state_->value.emplace(std::move(value));
        Deliver();
    }

    void SetResult()
        requires std::is_void_v<T>
    {
        Claim();
        Deliver();
    }

    void SetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("The exception cannot be null");
        Claim();
        state_->error = std::move(error);
        Deliver();
    }

private:
    void Claim() {
        if (state_->claimed.exchange(true))
            throw std::logic_error("The task has already been given a result or an exception");
    }
    void Deliver() {
        MainThread::Post([state = state_] { state->Complete(); });
    }

    std::shared_ptr<State> state_;
};

}  // namespace Engine
