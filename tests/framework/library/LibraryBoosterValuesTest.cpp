/*
 * Checks the integer values that multiply a settable base by the product of a booster group and
 * cut the result to a whole number. One test covers the conversion at its edges, the other records
 * the changes of the int and the 64-bit flavour side by side.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/library/Booster.h"
#include "framework/library/BoosterGroup.h"
#include "framework/library/IntBoosterValue.h"
#include "framework/library/LongBoosterValue.h"
#include "framework/values/library/IntSettableValue.h"
#include "framework/values/library/LongSettableValue.h"

// The cases the library's boosters share with the game's run over both
// families beside the game's booster tests; the int flavour is the library's own.

using namespace PelmLibrary;

// 100 x 0.29 is slightly below 29 in binary floating point, so truncation gives 28 where rounding
// would give 29. -10.5 goes to -10, not -11. Products beyond the int range stop at its limits, and
// NaN becomes 0.
TEST(LibraryIntBoosterValueTest, TruncatesTheProductTowardZero) {
    struct Case {
        int base;
        double multiplier;
        int expected;
    };
    const std::vector<Case> cases{
        {7, 1.5, 10},
        {-7, 1.5, -10},
        {100, 0.29, 28},
        {std::numeric_limits<int>::max(), 2, std::numeric_limits<int>::max()},
        {std::numeric_limits<int>::min(), 2, std::numeric_limits<int>::min()},
        {1, std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        IntSettableValue base(c.base);
        BoosterGroup group;
        Booster multiplier(c.multiplier, true);
        group.Add(multiplier);
        IntBoosterValue value(base, group);
        EXPECT_EQ(value.Value(), c.expected) << c.base << " x " << c.multiplier;
    }
}

TEST(LibraryIntBoosterValueTest, BothIntegerValuesFollowBaseAndGroup) {
    LongSettableValue longBase(7);
    IntSettableValue intBase(7);
    BoosterGroup group;
    LongBoosterValue longValue(longBase, group);
    IntBoosterValue intValue(intBase, group);
    // The recorders are attached after construction, so the first entry is 7 x 2 = 14 from adding
    // the multiplier, not the initial 7.
    ValueRecorder<std::int64_t> longChanges(longValue.ValueChanged());
    ValueRecorder<int> intChanges(intValue.ValueChanged());

    Booster multiplier(2, true);
    group.Add(multiplier);
    longBase.Set(8);
    intBase.Set(8);
    multiplier.SetValue(2);  // equal value: still a recompute that raises
    EXPECT_EQ(longChanges.values, (std::vector<std::int64_t>{14, 16, 16}));
    EXPECT_EQ(intChanges.values, (std::vector<int>{14, 16, 16}));
}
