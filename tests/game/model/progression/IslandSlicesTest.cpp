// The progression features' slices inside the island's record come back from
// a built model as they were saved.
#include <gtest/gtest.h>

#include "engine/data/Record.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/time/TimerTicker.h"
#include "game/model/ModelFixture.h"
#include "game/model/saving/StartingSavedData.h"

namespace {

class IslandSlicesTest : public IsleTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
    }
    void TearDown() override {
        ModelTest::TearDown();
    }
    static std::int64_t FileTimeIn(double seconds) {
        return Engine::Clock::Now().AddSeconds(seconds).ToFileTime();
    }
};

TEST_F(IslandSlicesTest, TheProgressionSlicesComeBackAsSaved) {
    Game::Data::GameInfoStateData data = Game::Core::Saving::StartingSavedData().GetData();
    Game::Data::IslandData& island = data.Island;
    island.RareOreMining.RareOres.TemporaryBonus.TimerData = {true, FileTimeIn(-60), FileTimeIn(600)};
    island.RareOreMining.RareOres.Content = {{1, 12}, {2, 3}};
    island.RareOreMining.RareMines.Content = {{1, 2, {true, 30, 12.5}}};
    island.RareOreMining.WarehouseUpgrade.Level = 2;
    island.Talents.Content = {{1, 2}, {4, 1}};
    island.Missions.TrainingMissions = {1, 3, {4, false, false, 2, 10}};
    island.Artifacts.ArtifactCrafting = {1, 0.5, 0.25};
    island.Artifacts.Content = {{1, 1, 0, 1, {{7, 3, 1, 2, false, {0.5}, {1}}}}};
    island.RoyalCourt.Content = {{1, {true, 11, {true, 3600, 1800}}}, {2, {false, 0, {}}}};

    const Boot boot = StartBoot(false);
    boot.gameInfo->InitData(data);
    ASSERT_TRUE(boot.gameInfo->IsLoaded());
    const Game::Data::IslandData saved = boot.gameInfo->GetStateData().Island;
    EXPECT_EQ(Engine::ToJsonText(saved.RareOreMining), Engine::ToJsonText(island.RareOreMining));
    EXPECT_EQ(Engine::ToJsonText(saved.Talents), Engine::ToJsonText(island.Talents));
    EXPECT_EQ(Engine::ToJsonText(saved.Missions), Engine::ToJsonText(island.Missions));
    EXPECT_EQ(Engine::ToJsonText(saved.Artifacts), Engine::ToJsonText(island.Artifacts));
    EXPECT_EQ(Engine::ToJsonText(saved.RoyalCourt), Engine::ToJsonText(island.RoyalCourt));
}

}  // namespace
