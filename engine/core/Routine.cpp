/*
 * Keeps the started routines in one process-wide list and resumes each when its wait is over.
 * Start runs a routine at once up to its first real wait. Later calls to Run test the wait of the
 * innermost coroutine and pass the ready ones to Advance, which also steps into and out of nested
 * routines. An entry with an empty stack is finished, and Compact erases it once nothing is
 * iterating. The state has no lock, so calls must not overlap across threads.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

namespace {

// One started routine with those nested in it; the entry owns the coroutine frames on its stack.
struct Entry {
    std::uint64_t id = 0;
    const Behaviour* owner = nullptr;
    // Lets Run see that the owner is gone without touching the owner pointer. Empty for a routine
    // started without an owner.
    std::shared_ptr<detail::ObjectLife> ownerLife;
    std::vector<Routine::Handle> stack;  // root first, the running leaf last
    bool running = false;                // inside Advance: frames must not be destroyed
    bool stopped = false;
};

struct SchedulerState {
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
    std::uint64_t pass = 1;
    // A counter rather than a flag, because a routine resumed by Run may itself call Start.
    int iterating = 0;
};

SchedulerState& State() {
    static SchedulerState s;
    return s;
}

// Goes from the leaf to the root, since a nested routine may refer to locals of the one awaiting
// it.
void DestroyFrames(Entry& e) {
    while (!e.stack.empty()) {
        e.stack.back().destroy();
        e.stack.pop_back();
    }
}

void Compact() {
    auto& s = State();
    // Erasing now would shift the entries under Run's index and could free the one Advance is
    // working on.
    if (s.iterating > 0) return;
    std::erase_if(s.entries, [](const std::unique_ptr<Entry>& e) { return e->stack.empty(); });
}

// Resumes the leaf until it sets a real wait, the chain ends or it is stopped. If A awaits B, the
// stack grows from [A] to [A, B] and B starts within this call; when B returns, A continues at
// once, with no frame in between.
void Advance(Entry& e) {
    e.running = true;
    while (!e.stack.empty() && !e.stopped) {
        Routine::Handle h = e.stack.back();
        h.promise().wait = RoutineWait{};
        h.resume();
        if (e.stopped) break;
        if (h.done()) {
            // Copied out first, because the promise is destroyed with the frame.
            std::exception_ptr ex = h.promise().exception;
            h.destroy();
            e.stack.pop_back();
            if (ex) {
                try {
                    std::rethrow_exception(ex);
                } catch (const std::exception& err) {
                    Debug::LogException(err);
                } catch (...) {
                    Debug::LogException(std::string_view("unknown exception in a routine"));
                }
                e.stopped = true;  // an error ends the whole chain
                break;
            }
            continue;  // the parent was waiting on this child: resume it now
        }
        auto& p = h.promise();
        if (p.wait.kind == WaitKind::Child) {
            Routine::Handle child = std::exchange(p.child, {});
            if (child) {
                e.stack.push_back(child);
                continue;
            }
        }
        break;
    }
    e.running = false;
    // A stop made from inside the routine only sets the flag, as executing code cannot have its
    // own frame destroyed. The frames go here, after control has returned.
    if (e.stopped) DestroyFrames(e);
}

bool Ready(const RoutineWait& w, RoutineScheduler::Phase phase, std::uint64_t pass) {
    // Run raises the pass number before it resumes anything. A wait set between passes 4 and 5
    // carries 4 and may end in pass 5; one set during pass 5 carries 5 and must sit it out.
    if (w.setAtPass >= pass) return false;  // set during this very pass
    if (phase == RoutineScheduler::Phase::EndOfFrame) return w.kind == WaitKind::EndOfFrame;
    // Everything else resumes after the updates of a later frame than the one that set it.
    if (w.setAtFrame >= Time::frameCount()) return false;
    switch (w.kind) {
        case WaitKind::NextFrame: return true;
        // Even a delay of zero takes until the next frame, because of the frame test above.
        case WaitKind::GameTime: return Time::timeAsDouble() >= w.until;
        case WaitKind::RealTime: return Time::realtimeSinceStartup() >= w.until;
        // An empty predicate counts as met.
        case WaitKind::Until: return !w.predicate || w.predicate();
        // EndOfFrame waits land here in the AfterUpdate phase and stay pending.
        default: return false;
    }
}

}  // namespace

namespace detail {
std::uint64_t CurrentRoutinePass() { return State().pass; }
std::int64_t CurrentFrame() { return Time::frameCount(); }
double CurrentGameTime() { return Time::timeAsDouble(); }
double CurrentRealTime() { return Time::realtimeSinceStartup(); }
}  // namespace detail

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(id_); }

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    auto& s = State();
    auto entry = std::make_unique<Entry>();
    entry->id = s.nextId++;
    entry->owner = owner;
    if (owner) entry->ownerLife = static_cast<const Object*>(owner)->Life();
    entry->stack.push_back(h);
    // Stays valid when the vector reallocates, since the entry itself is on the heap.
    Entry* e = entry.get();
    s.entries.push_back(std::move(entry));
    ++s.iterating;  // the entry vector may grow while the routine runs
    Advance(*e);
    --s.iterating;
    // Read before Compact, which may free the entry.
    std::uint64_t id = e->stack.empty() ? 0 : e->id;
    Compact();
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(std::uint64_t id) {
    if (id == 0) return;
    for (auto& e : State().entries) {
        if (e->id == id && !e->stack.empty()) {
            e->stopped = true;
            if (!e->running) DestroyFrames(*e);
        }
    }
    Compact();
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    for (auto& e : State().entries) {
        if (e->owner == owner && !e->stack.empty()) {
            e->stopped = true;
            if (!e->running) DestroyFrames(*e);
        }
    }
    Compact();
}

bool RoutineScheduler::IsRunning(std::uint64_t id) {
    if (id == 0) return false;
    for (auto& e : State().entries)
        if (e->id == id) return !e->stack.empty() && !e->stopped;
    return false;
}

void RoutineScheduler::Run(Phase phase) {
    auto& s = State();
    const std::uint64_t pass = ++s.pass;
    ++s.iterating;
    // New entries appended meanwhile were started during this pass and already ran.
    const std::size_t count = s.entries.size();
    // Walked by index because a resumed routine may append entries and reallocate the vector.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *s.entries[i];
        if (e.stack.empty() || e.stopped || e.running) continue;
        // The owner no longer exists, so the routine ends without being resumed; its body might
        // use the owner.
        if (e.ownerLife && !e.ownerLife->object) {
            DestroyFrames(e);
            continue;
        }
        if (Ready(e.stack.back().promise().wait, phase, pass)) Advance(e);
    }
    --s.iterating;
    Compact();
}

std::size_t RoutineScheduler::Count() {
    std::size_t n = 0;
    for (auto& e : State().entries)
        if (!e->stack.empty()) ++n;
    return n;
}

// Leaves nextId counting on, so a handle kept from an earlier test cannot match a new routine.
void RoutineScheduler::ResetForTests() {
    auto& s = State();
    for (auto& e : s.entries) DestroyFrames(*e);
    s.entries.clear();
}

}  // namespace Engine
