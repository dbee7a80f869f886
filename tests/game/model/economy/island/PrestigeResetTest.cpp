// Taking a prestige through the model root: the current level catches up
// with the accumulated one, then the island is kept, reset partially or fully.
#include <gtest/gtest.h>

#include <vector>

#include "framework/time/TimerTicker.h"
#include "game/model/ModelFixture.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/FactoryManagerExperienceAccrue.h"
#include "game/model/economy/staff/SalesFactoryMerchant.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace {

// Takes a prestige on a loaded game once per row and compares the outcome with that row. The game
// starts at current level 1 with 4 accumulated, regions 1 and 2 open and the first factory at
// level 7. AccruePrestige gets the row's state, which decides how much of the island survives,
// while both levels must end at 4 whatever the state. SetUp has to start the boot first, because
// the test reaches the model through boot.gameInfo.
struct ResetCase {
    int state;
    double gold;
    std::vector<int> open;  // regions open afterwards
    int firstLevel;         // the first factory's level afterwards
};

class PrestigeResetTest : public IsleTest::ModelTest, public ::testing::WithParamInterface<ResetCase> {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
        boot = StartBoot(false);
    }
    void TearDown() override {
        ModelTest::TearDown();
    }
    Boot boot;
};

TEST_P(PrestigeResetTest, TheLevelCatchesUpAndTheIslandIsKeptOrReset) {
    auto data = Played("g", 1, 1000, 4);
    data.Island.Regions.Regions = {{1, true, {}}, {2, true, {}}};
    // Level 7 is the marker: seeing 7 afterwards means the factory was kept, and 0 means it was
    // reset.
    data.Island.Regions.Regions[0].Factory.Production = {1, 7, true, {7, {}, 0}, 0};
    data.Island.Warehouse.Products = {{1, 40, 0}};
    boot.gameInfo->InitData(data);
    ASSERT_TRUE(boot.gameInfo->IsLoaded());
    auto& island = *boot.gameInfo->Island();
    ASSERT_EQ(island.Prestige().CurrentPrestige().Level().Value(), 1);

    boot.gameInfo->AccruePrestige(GetParam().state);
    EXPECT_EQ(island.Prestige().CurrentPrestige().Level().Value(), 4);
    EXPECT_EQ(island.Prestige().AccumulatedPrestige().Level().Value(), 4);
    EXPECT_DOUBLE_EQ(boot.gameInfo->Currency()->Gold().Value(), GetParam().gold);
    std::vector<int> open;
    for (auto& region : island.Regions())
        if (region.IsOpen()) open.push_back(region.Id());
    // Region 1 is expected open even after a full reset, because it is opened again by itself.
    EXPECT_EQ(open, GetParam().open);
    EXPECT_EQ(island.Regions().GetItem(1)->Factory().Production().Level().Value(), GetParam().firstLevel);

    const auto saved = boot.gameInfo->GetStateData();
    EXPECT_EQ(saved.Island.Prestige.Level, 4);
    EXPECT_EQ(saved.Island.Prestige.AccumulatedLevel, 4);
}

// State 3 keeps the gold, both regions and the factory level. State 2 brings the gold to 15 and
// closes region 2, but leaves region 1 at level 7. States 1 and 0 end alike, with region 1 open
// and its factory back at level 0.
INSTANTIATE_TEST_SUITE_P(States, PrestigeResetTest,
                         ::testing::Values(ResetCase{3, 1000, {1, 2}, 7}, ResetCase{2, 15, {1}, 7},
                                           ResetCase{1, 15, {1}, 0}, ResetCase{0, 15, {1}, 0}));

}  // namespace
