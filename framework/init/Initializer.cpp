#include "framework/init/Initializer.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Resets.h"
#include "engine/time/Clock.h"

namespace Pelm::Initialization {

namespace {

// One failing component must not hang start-up or prestige: log it and go on.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    } catch (...) {
        Engine::Debug::LogException(std::string_view("unknown exception during scene initialisation"));
    }
}

// Only the immediate list may hold empty entries; elsewhere one is a scene set-up
// mistake, reported so it is found, while the rest of the queue still runs.
void ReportEmptyEntry() {
    Engine::Debug::LogError("Initializer: an empty entry in the budgeted or tear-down list was skipped");
}

}  // namespace

void Initializer::Init() {
    for (IInitiation* c : _initializationComponents) {
        if (c) Guarded([&] { c->Init(); });
    }
    StartRoutine(Budgeted(
        _threadInitializationComponents, [](IThreadInitiation* c) { c->Init(); }, true));
}

Engine::Routine Initializer::DestroyAsync() {
    return Budgeted(
        _destroyableComponents, [](IDestroyable* c) { c->Destroy(); }, false);
}

void Initializer::Destroy() {
    for (IDestroyable* c : _destroyableComponents) {
        if (c)
            Guarded([&] { c->Destroy(); });
        else
            ReportEmptyEntry();
    }
}

// The budget is tested before each call, measured from when the previous wait
// was decided, so the waited frame counts against the next slice; one call is
// never split.
template <class T, class Call>
Engine::Routine Initializer::Budgeted(std::vector<T*> entries, Call call, bool raiseInitialized) {
    Engine::DateTime t0 = Engine::Clock::Now();
    co_await Engine::NextFrame{};
    for (T* entry : entries) {
        const Engine::DateTime now = Engine::Clock::Now();
        if ((now - t0).TotalSeconds() * 1000.0 > _maxDelay) {
            t0 = now;
            co_await Engine::NextFrame{};
        }
        if (entry)
            Guarded([&] { call(entry); });
        else
            ReportEmptyEntry();
    }
    co_await Engine::NextFrame{};
    if (raiseInitialized) initialized_.Raise();
}

void Initializer::ResetForTests() {
    initialized_ = Pelm::EventSource<>{};
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Services, &Initializer::ResetForTests);
}  // namespace

}  // namespace Pelm::Initialization
