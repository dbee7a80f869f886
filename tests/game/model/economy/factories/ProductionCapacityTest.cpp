// The production power against the level.
#include <gtest/gtest.h>

#include "framework/EventRecorder.h"
#include "framework/values/Level.h"
#include "game/model/economy/factories/ProductionCapacity.h"

namespace {

TEST(ProductionCapacityTest, PowerFollowsTheLevelWhileItStandsAtIt) {
    Game::Level level(5, 1000);
    Game::ProductionCapacity power(level, 5);
    EventRecorder<int, int> changed(power.Changed());

    power.Sub(2);
    level.Upgrade(1);
    level.Upgrade(1);
    EXPECT_EQ(power.Current().Value(), 3);  // lowered: it stays put
    power.Add(10);
    EXPECT_EQ(power.Current().Value(), 7);  // up to the level
    level.Upgrade(1);
    EXPECT_EQ(power.Current().Value(), 8);  // at the level again: it follows
    power.Sub(20);
    EXPECT_EQ(power.Current().Value(), 0);
    EXPECT_EQ(changed.calls, (std::vector<std::tuple<int, int>>{{3, 5}, {7, 7}, {8, 8}, {0, 8}}));

    level.SetValue(0);  // a prestige: power 0, and counted as at the maximum
    level.SetValue(1);
    EXPECT_EQ(power.Current().Value(), 1);
}

TEST(ProductionCapacityTest, ASavedPowerOutsideTheLevelIsClampedOnLoad) {
    struct Case {
        int level, saved, loaded;
        int afterUpgrade;
    };
    const Case cases[] = {{5, 7, 5, 6}, {5, 3, 3, 3}, {5, -2, 0, 0}, {0, 0, 0, 1}, {0, 4, 0, 1}};
    for (const auto& c : cases) {
        Game::Level level(c.level, 1000);
        Game::ProductionCapacity power(level, c.saved);
        EXPECT_EQ(power.Current().Value(), c.loaded) << c.level << "/" << c.saved;
        level.Upgrade(1);
        EXPECT_EQ(power.Current().Value(), c.afterUpgrade) << c.level << "/" << c.saved;
    }
}

}  // namespace
