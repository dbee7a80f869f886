/*
 * Checks the engine clock, which follows the system clock until a test installs an override and
 * then stands still until advanced. The override is shared by all callers of the static Clock
 * functions, so the fixture clears it on both sides of each test.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

namespace {

using Engine::Clock;
using Engine::DateTime;
using Engine::TimeSpan;

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::ClearOverride(); }
    void TearDown() override { Clock::ClearOverride(); }
};

TEST_F(ClockTest, NowIsTheSystemClock) {
    // The two std::time readings bracket the call, so the check holds even if a second ticks over
    // in between.
    const std::time_t before = std::time(nullptr);
    const DateTime now = Clock::Now();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(now.ToUnixSeconds(), before);
    EXPECT_LE(now.ToUnixSeconds(), after);
    EXPECT_FALSE(Clock::HasOverride());
    EXPECT_EQ(Clock::Today(), Clock::Now().Date());
}

TEST_F(ClockTest, TheOverrideHoldsUntilAdvancedOrCleared) {
    const DateTime fixed = DateTime::FromLocal(2030, 6, 1, 23, 59, 0);
    Clock::SetOverride(fixed);
    EXPECT_TRUE(Clock::HasOverride());
    EXPECT_EQ(Clock::Now(), fixed);
    EXPECT_EQ(Clock::Now(), fixed);

    Clock::Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(Clock::Now(), fixed.AddSeconds(90));
    // 23:59:00 plus 90 seconds is 00:00:30 on 2 June, so Today has to follow the override across
    // midnight.
    EXPECT_EQ(Clock::Today(), DateTime::FromLocal(2030, 6, 2));

    Clock::ClearOverride();
    EXPECT_FALSE(Clock::HasOverride());
    EXPECT_LT(Clock::Now(), fixed);
}

TEST_F(ClockTest, AdvanceWithoutAnOverrideIsAProgrammingError) {
    EXPECT_THROW(Clock::Advance(TimeSpan::FromSeconds(1)), std::logic_error);
}

TEST_F(ClockTest, MonotonicSecondsIgnoreTheOverride) {
    const double before = Clock::MonotonicSeconds();
    Clock::SetOverride(DateTime::FromLocal(2000, 1, 1));
    Clock::Advance(-TimeSpan::FromDays(365));
    const double after = Clock::MonotonicSeconds();
    EXPECT_GE(after, before);
    // Had the override, now in early 1999, leaked into this reading, the difference would be far
    // outside 0 to 60 seconds.
    EXPECT_LT(after - before, 60.0);
}

}  // namespace
