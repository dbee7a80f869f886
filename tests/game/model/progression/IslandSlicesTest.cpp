// The progression features' slices inside the island's record come back from
// a built model as they were saved.
#include <gtest/gtest.h>

#include "engine/data/Record.h"
#include "engine/data/RecordWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/time/TimerTicker.h"
#include "game/model/ModelFixture.h"
#include "game/model/saving/StartingSavedData.h"

namespace {

// Adds a timer tick source to the model fixture. The test fills the record by hand, loads it
// through InitData and reads it back with GetStateData.
class IslandSlicesTest : public IsleTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
    }
    void TearDown() override {
        ModelTest::TearDown();
    }
    // A point in time relative to the clock's now, as a file time; negative seconds give a moment
    // already past.
    static std::int64_t FileTimeIn(double seconds) {
        return Engine::Clock::Now().AddSeconds(seconds).ToFileTime();
    }
};

TEST_F(IslandSlicesTest, TheProgressionSlicesComeBackAsSaved) {
    // Starting data fills whatever the test does not set, and island refers into data, so each
    // edit below reaches InitData.
    Game::Data::GameInfoStateData data = Game::Core::Saving::StartingSavedData().GetData();
    Game::Data::IslandData& island = data.Island;
    // The two times lie on either side of now, one minute back and ten minutes ahead.
    island.RareOreMining.RareOres.TemporaryBonus.TimerData = {true, FileTimeIn(-60), FileTimeIn(600)};
    island.RareOreMining.RareOres.Content = {{1, 12}, {2, 3}};
    island.RareOreMining.RareMines.Content = {{1, 2, {true, 30, 12.5}}};
    island.RareOreMining.WarehouseUpgrade.Level = 2;
    // Entries at 0 are listed too: the texts are compared whole, so a record present on one side
    // alone would fail.
    island.Talents.Content = {{1, 2}, {2, 0}, {3, 0}, {4, 1}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}};
    // The seventh training mission counts played time; the day's set is today's.
    island.Missions.TrainingMissions = {1, 6, {7, false, false, 200, 600}};
    // The date has to be today's, since a set saved on another day is replaced by a fresh one at
    // start.
    island.Missions.DailyMissions = {Engine::Clock::Today().ToFileTime(),
                                     {{1, true, false, false, 120, 900},
                                      {2, true, true, true, 500, 500},
                                      {3, true, false, false, 40, 1000}}};
    island.Artifacts.ArtifactCrafting = {1, 0.5, 0.25};
    island.Artifacts.Content = {{1, 1, 0, 1, {{7, 3, 1, 2, false, {0.5}, {1}}}}};
    island.RoyalCourt.Content = {{1, {true, 11, {true, 3600, 1800}}},
                                 {2, {false, 0, {}}},
                                 {3, {true, 32, {}}},
                                 {4, {false, 0, {}}}};
    // Every achievement, in Id order, with what its goal holds at the start.
    data.Achievements.LastOpenAchievement = {20, true};
    data.Achievements.Content = {{1, 0, true}};
    for (int id : {10, 11, 12, 13, 14}) data.Achievements.Content.push_back({id, 1, false});
    for (int id : {20, 21, 22, 23, 24, 25}) data.Achievements.Content.push_back({id, 30, false});
    // Index 6 is id 20: id 1 takes index 0 and ids 10 to 14 take 1 to 5. Records inserted earlier
    // would shift it.
    data.Achievements.Content[6] = {20, 1500, false};  // completed, not yet received

    const Boot boot = StartBoot(false);
    boot.gameInfo->InitData(data);
    ASSERT_TRUE(boot.gameInfo->IsLoaded());
    const Game::Data::IslandData saved = boot.gameInfo->GetStateData().Island;
    // Comparing JSON text checks each field the writer emits, along with the order of the lists.
    EXPECT_EQ(Engine::ToJsonText(saved.RareOreMining), Engine::ToJsonText(island.RareOreMining));
    EXPECT_EQ(Engine::ToJsonText(saved.Talents), Engine::ToJsonText(island.Talents));
    EXPECT_EQ(Engine::ToJsonText(saved.Missions), Engine::ToJsonText(island.Missions));
    EXPECT_EQ(Engine::ToJsonText(saved.Artifacts), Engine::ToJsonText(island.Artifacts));
    EXPECT_EQ(Engine::ToJsonText(saved.RoyalCourt), Engine::ToJsonText(island.RoyalCourt));
    EXPECT_EQ(Engine::ToJsonText(boot.gameInfo->GetStateData().Achievements), Engine::ToJsonText(data.Achievements));
}

}  // namespace
