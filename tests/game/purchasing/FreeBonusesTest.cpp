/*
 * Drives the gold and research boosters through activation, saving and reloading on a clock that
 * the fixture moves. Both hang on one countdown, so the tests change the timer, by Activate, by a
 * saved record or by advancing time, and then check that both boosters agree with it while their
 * factor stays 2.
 */
#include "game/purchasing/FreeBonuses.h"

#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "framework/time/TimeFixture.h"

namespace {

using Game::Data::FreeBonusesData;
using Game::Purchasing::FreeBonuses;

class FreeBonusesTest : public IsleTest::TimeTest {
protected:
    static std::int64_t FileTimeIn(double seconds) {
        return Engine::Clock::Now().AddSeconds(seconds).ToFileTime();
    }
    static void ExpectBoosters(FreeBonuses& bonuses, bool isActive) {
        EXPECT_EQ(bonuses.GoldBonus().IsActive(), isActive);
        EXPECT_EQ(bonuses.ResearchBonus().IsActive(), isActive);
        EXPECT_DOUBLE_EQ(bonuses.GoldBonus().Value(), 2);
        EXPECT_DOUBLE_EQ(bonuses.ResearchBonus().Value(), 2);
    }
};

TEST_F(FreeBonusesTest, TheBoostersAreOnExactlyWhileTheTimerRuns) {
    FreeBonuses bonuses(FreeBonusesData{});
    ExpectBoosters(bonuses, false);

    bonuses.Activate(60);
    ExpectBoosters(bonuses, true);
    bonuses.Activate(60);  // more time, the same factor
    EXPECT_DOUBLE_EQ(bonuses.Timer().LeftTime(), 120);
    ExpectBoosters(bonuses, true);

    // The two activations add up to 120 seconds, so at 119 the boosters still run and one second
    // later they are off.
    Advance(119);
    Frames(1, 0.05);
    ExpectBoosters(bonuses, true);
    Advance(1);
    Frames(1, 0.05);
    ExpectBoosters(bonuses, false);
    EXPECT_FALSE(bonuses.GetData().TimerData.IsActive);
}

TEST_F(FreeBonusesTest, ASavedTimerResumesOrHasRunOutWhileTheGameWasClosed) {
    struct Case {
        const char* name;
        FreeBonusesData data;
        bool isActive;
    };
    // The second case is still saved as active although its end passed a second ago, so loading
    // has to compare the end with the clock.
    const Case cases[] = {
        {"running", {{true, FileTimeIn(-100), FileTimeIn(500)}}, true},
        {"ran out", {{true, FileTimeIn(-600), FileTimeIn(-1)}}, false},
        {"idle", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeBonuses bonuses(c.data);
        ExpectBoosters(bonuses, c.isActive);
        EXPECT_EQ(bonuses.GetData().TimerData.IsActive, c.isActive);
    }
}

TEST_F(FreeBonusesTest, ThePlainActivationAddsTwentyMinutes) {
    FreeBonuses bonuses(FreeBonusesData{});
    bonuses.Activate();
    EXPECT_DOUBLE_EQ(bonuses.Timer().LeftTime(), 1200);
    const FreeBonusesData data = bonuses.GetData();
    FreeBonuses restored(data);
    ExpectBoosters(restored, true);
    // The clock has not moved between saving and loading, so the full 20 x 60 seconds are left.
    EXPECT_DOUBLE_EQ(restored.Timer().LeftTime(), 1200);
}

}  // namespace
