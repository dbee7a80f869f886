// Seconds to duration texts, with the unit suffixes of the current language
// (keys "short.day", "short.hour", "short.minute", "short.second").
#pragma once

#include <cstdint>
#include <string>

#include "framework/time/TimeFormat.h"

namespace Pelm::Time {

class TimeConvertor {
public:
    static std::string ToString(double seconds, TimeFormat type);
    // The time away shown by the offline-earnings window: TwoValuesWithText over 32-bit seconds.
    static std::string GetStringTime(double seconds);
    // remainderSeconds / cycle, leaving remainderSeconds % cycle behind (truncating).
    // A cycle of 0 throws std::domain_error; a quotient beyond 64 bits std::overflow_error.
    static std::int64_t GetIntegerNumberUnits(int cycle, std::int64_t& remainderSeconds);

    // The unit texts are taken once, at first use, from the localization that
    // exists then; tests start again from nothing.
    static void ResetForTests();
};

}  // namespace Pelm::Time
