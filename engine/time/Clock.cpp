/*
 * Answers requests for the current time from the system clock, or from one process-wide override
 * while that is set. Each read or change of the override takes the same mutex, so threads see
 * either the old instant or the new one.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {

struct Override {
    std::mutex mutex;
    std::optional<DateTime> now;
};

Override& TheOverride() {
    // Built on first use, so static initialisers in other source files can already ask for the
    // time.
    static Override o;
    return o;
}

DateTime SystemNow() {
    using namespace std::chrono;
    // system_clock counts from the Unix epoch.
    const auto ticks = floor<duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>>(
        system_clock::now().time_since_epoch());
    return DateTime::FromUnixSeconds(0, ticks.count());
}

}  // namespace

DateTime Clock::Now() {
    {
        Override& o = TheOverride();
        std::lock_guard lock(o.mutex);
        // The value is copied out while the lock is held; a ClearOverride on another thread cannot
        // empty it midway.
        if (o.now) return *o.now;
    }
    return SystemNow();
}

DateTime Clock::Today() { return Now().Date(); }

void Clock::SetOverride(DateTime now) {
    Override& o = TheOverride();
    std::lock_guard lock(o.mutex);
    o.now = now;
}

void Clock::ClearOverride() {
    Override& o = TheOverride();
    std::lock_guard lock(o.mutex);
    o.now.reset();
}

bool Clock::HasOverride() {
    Override& o = TheOverride();
    std::lock_guard lock(o.mutex);
    return o.now.has_value();
}

void Clock::Advance(TimeSpan span) {
    Override& o = TheOverride();
    std::lock_guard lock(o.mutex);
    if (!o.now) throw std::logic_error("Clock::Advance needs an override; call SetOverride first");
    *o.now = *o.now + span;
}

double Clock::MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Engine
