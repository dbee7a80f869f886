// The duration texts the screens show.
#pragma once

namespace Pelm::Time {

enum class TimeFormat : int {
    OnlyMinutes = 0,            // "2": whole minutes, no unit (also any value not listed)
    TwoValuesWithText = 1,      // "1D : 01H", "01H : 02M", "00M : 59S"
    ThreeValuesWithText = 2,    // "1D : 01H : 02M", "01H : 00M : 00S"
    MinutesWithText = 3,        // "2M"
    UpToTwoValuesWithText = 4,  // as TwoValuesWithText, but "59.5S" under a minute
    OnlyHoursMinutes = 5,       // "26:03"
    HoursMinutesWithText = 6,   // "26H : 03M"
    OneValueWithText = 101,     // "1D": the largest unit that is not zero
};

}  // namespace Pelm::Time
