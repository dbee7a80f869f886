/*
 * Follows experience as it is added, spent on level targets and capped at the maximum level. An
 * addition pays the current target, raises the level, which moves the target, and repeats while
 * the amount lasts. Level, target and experience are separate objects tied together by the level's
 * change event, so the order in which they are built matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/Experience.h"
#include "framework/values/Level.h"
#include "framework/values/LevelExperience.h"
#include "framework/values/increments/DoubleFibonacciIncrement.h"
#include "framework/values/increments/DoubleLinearIncrement.h"

using namespace Game;

namespace {
// The owner builds the target on the level before the experience.
struct ExperienceSetup {
    explicit ExperienceSetup(double current, int startLevel = 1, int maxLevel = 3)
        : level(startLevel, maxLevel), target(level, 10, 0, false), experience(level, current, target) {}
    // Members are initialised in the order they are declared, and both later ones take the level,
    // so this order must stay.
    Level level;
    DoubleFibonacciIncrement target;
    Experience experience;
};
}  // namespace

TEST(ExperienceTest, OneLargeAdditionClimbsSeveralLevels) {
    struct Case {
        double add;
        int level;
        double current;
    };
    // Targets by level: 10, 20, 30 (maximum 3).
    for (const auto& c :
         std::vector<Case>{{5, 1, 5}, {10, 2, 0}, {35, 3, 5}, {29.5, 2, 19.5}, {1000, 3, 30}}) {
        // Adding 35 pays 10 and 20 and leaves 5 at level 3. Adding 29.5 pays 10 and keeps 19.5,
        // just short of 20. Adding 1000 pays 30 in all, and the rest is cut to the last target,
        // 30.
        ExperienceSetup s(0);
        s.experience.Add(c.add);
        EXPECT_EQ(s.level.Value(), c.level) << c.add;
        EXPECT_DOUBLE_EQ(s.experience.Current().Value(), c.current) << c.add;
    }
}

TEST(ExperienceTest, AHugeAmountClimbsTensOfThousandsOfLevelsInOneCall) {
    // A knowledge-like ladder: no real maximum, the target 500 more each level.
    Level level(1, 2147483647);
    Pelm::Common::Increments::DoubleLinearIncrement target(level, 500, 500, false);
    Experience experience(level, 0, target);
    experience.Add(1e12);
    // 500 x (1 + ... + 63245) = 999,998,317,500 is paid; the next target is 31,623,000.
    EXPECT_EQ(level.Value(), 63246);
    // 1e12 - 999,998,317,500 = 1,682,500, below the next target, so the climb ends there. The
    // level has gone up 63,245 times within the single Add.
    EXPECT_DOUBLE_EQ(experience.Current().Value(), 1'682'500);
}

TEST(ExperienceTest, ListenersAfterTheExperienceHearTheLevelsInOrder) {
    ExperienceSetup s(0);
    std::vector<int> heard;
    const auto c = s.level.ValueChanged().Subscribe([&heard](int l) { heard.push_back(l); });
    s.experience.Add(35);
    // Each level on the way is announced, not just the one reached at the end.
    EXPECT_EQ(heard, (std::vector<int>{2, 3}));
}

TEST(ExperienceTest, AtTheMaximumTheAmountIsCappedThenIgnored) {
    ExperienceSetup s(0);
    s.experience.Add(35);
    ASSERT_EQ(s.level.Value(), 3);
    ASSERT_EQ(s.experience.Current().Value(), 5);

    // 5 + 100 is cut to 30, the target at the maximum level; with the amount full, later additions
    // change nothing and raise nothing.
    s.experience.Add(100);
    EXPECT_EQ(s.experience.Current().Value(), 30);

    EventRecorder<double, double> changes(s.experience.Changed());
    s.experience.Add(1);
    EXPECT_EQ(s.experience.Current().Value(), 30);
    EXPECT_EQ(changes.Count(), 0u);
    s.experience.Add(-5);  // the count is not even looked at
    EXPECT_EQ(s.experience.Current().Value(), 30);
}

TEST(ExperienceTest, SavedAmountAtTheTargetLevelsUpAtConstruction) {
    // 25 is above the first target: 10 is paid during construction, leaving 15 against the new
    // target of 20.
    ExperienceSetup s(25);
    EXPECT_EQ(s.level.Value(), 2);
    EXPECT_EQ(s.experience.Current().Value(), 15);
}

TEST(ExperienceTest, ChangedFollowsEitherValue) {
    ExperienceSetup s(0);
    EventRecorder<double, double> changes(s.experience.Changed());
    s.experience.Add(4);
    s.experience.Add(6);  // reaches 10: spend, level 2, target 20
    // Changed carries the amount and the target, and the steps in between are visible: the full
    // 10, the spend, the new target, then a last raise with the same values.
    EXPECT_EQ(changes.calls,
              (std::vector<std::tuple<double, double>>{{4, 10}, {10, 10}, {0, 10}, {0, 20}, {0, 20}}));
}

TEST(ExperienceTest, NegativeCountBelowTheMaximumThrows) {
    ExperienceSetup s(3);
    EXPECT_THROW(s.experience.Add(-1), std::invalid_argument);
    // The exception comes before any write, so the amount stays as it was.
    EXPECT_EQ(s.experience.Current().Value(), 3);
}

TEST(LevelExperienceTest, ClimbsWithExactSpendsAndCapsAtTheMaximum) {
    Level level(1, 3);
    LevelExperience experience(level, 0, 10, 10);  // targets 10, 20, 30
    experience.Add(35);
    EXPECT_EQ(level.Value(), 3);
    EXPECT_EQ(experience.Current().Value(), 5);
    // 5 + 25 meets the target of 30 exactly; at the maximum level that does not pay or climb, it
    // only fills up.
    experience.Add(25);
    EXPECT_EQ(experience.Current().Value(), 30);
    experience.Add(1);
    EXPECT_EQ(experience.Current().Value(), 30);
}
