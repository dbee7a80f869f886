/*
 * Checks that a ChangingValue around a LongValue reports each change as a signed difference from
 * the value just before it, while still exposing the wrapped object.
 */
#include "game/model/state/ChangingValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/values/LongValue.h"

namespace {

TEST(ChangingValue, ReportsTheDifferenceToTheLastValue) {
    Game::LongValue value(10);
    Game::ChangingValue<Game::LongValue> changing(value);
    std::vector<std::int64_t> differences;
    Pelm::ScopedConnection c = changing.Changed().Subscribe([&](std::int64_t d) { differences.push_back(d); });
    value.SetValue(15);
    value.SetValue(12);
    // 10 to 15 gives 5, then 15 to 12 gives -3.
    EXPECT_EQ(differences, (std::vector<std::int64_t>{5, -3}));
    EXPECT_EQ(changing.CurrentValue(), 12);
    EXPECT_EQ(&changing.Value(), &value);
}

}  // namespace
