// Resumable routines on C++20 coroutines, run by the frame loop.
//
//   Engine::Routine Blink(Light& l) {
//       for (;;) { l.Toggle(); co_await Engine::WaitForSeconds{0.5f}; }
//   }
//   behaviour.StartRoutine(Blink(light));
//
// A routine may await NextFrame, WaitForSeconds (game time), WaitForSecondsRealtime,
// EndOfFrame, WaitUntil, or another Routine (which runs nested, to its end).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Behaviour;

enum class WaitKind : std::uint8_t { None, NextFrame, GameTime, RealTime, EndOfFrame, Until, Child };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;            // GameTime / RealTime target
    std::uint64_t setAtPass = 0; // scheduler pass in which the wait was set
    std::int64_t setAtFrame = 0; // frame in which the wait was set
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it nested; the awaiting routine resumes when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept {
            parent.promise().wait = RoutineWait{WaitKind::Child, 0, 0, 0, {}};
            parent.promise().child = child;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{Release()}; }

private:
    Handle handle_;
};

namespace detail {
std::uint64_t CurrentRoutinePass();
std::int64_t CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait{WaitKind::NextFrame, 0, detail::CurrentRoutinePass(), detail::CurrentFrame(), {}};
    }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait =
            RoutineWait{WaitKind::GameTime, detail::CurrentGameTime() + seconds, detail::CurrentRoutinePass(), detail::CurrentFrame(), {}};
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait =
            RoutineWait{WaitKind::RealTime, detail::CurrentRealTime() + seconds, detail::CurrentRoutinePass(), detail::CurrentFrame(), {}};
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait{WaitKind::EndOfFrame, 0, detail::CurrentRoutinePass(), detail::CurrentFrame(), {}};
    }
    void await_resume() const noexcept {}
};

// Checked once a frame, after the updates.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = RoutineWait{WaitKind::Until, 0, detail::CurrentRoutinePass(), detail::CurrentFrame(), std::move(predicate)};
    }
    void await_resume() const noexcept {}
};

// Identifies one started routine; empty when the routine ended during its start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t Id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }

private:
    std::uint64_t id_ = 0;
};

// The loop's side of the routines.
class RoutineScheduler {
public:
    enum class Phase { AfterUpdate, EndOfFrame };

    static RoutineHandle Start(Behaviour* owner, Routine routine);
    static void Stop(std::uint64_t id);
    static void StopAllOf(const Behaviour* owner);
    static bool IsRunning(std::uint64_t id);
    static void Run(Phase phase);
    static std::size_t Count();
    static void ResetForTests();
};

}  // namespace Engine
