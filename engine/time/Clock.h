// The wall clock in local time, with an override for tests and virtual time.
#pragma once

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Engine {

class Clock {
public:
    // The current instant (the override while one is set). Any thread.
    static DateTime Now();
    // Local midnight of Now().
    static DateTime Today();

    static void SetOverride(DateTime now);
    static void ClearOverride();
    static bool HasOverride();
    // Moves the overridden clock; without an override it is a programming error.
    static void Advance(TimeSpan span);

    // Seconds on a steady clock that the override never touches; only differences mean anything.
    static double MonotonicSeconds();
};

}  // namespace Engine
