// The progression features' state objects: each gives back the slice it was
// built from, and the shared values the bonus dispatch feeds start neutral.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/data/Record.h"
#include "engine/time/Clock.h"
#include "framework/boosters/Booster.h"
#include "framework/values/DoubleValue.h"
#include "framework/time/TimeFixture.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/model/progression/achievements/AchievementStateCollection.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/progression/talents/RelatedTalentStateCollection.h"

namespace {

using Engine::ToJsonText;
using Game::BonusType;
using Game::Core::GlobalBonuses;
using namespace Game::Core::World;

class WorldStatesTest : public IsleTest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        ResetShared();
    }
    void TearDown() override {
        TimeTest::TearDown();
        ResetShared();
    }
    static void ResetShared() {
    }
    static std::int64_t FileTimeIn(double seconds) {
        return Engine::Clock::Now().AddSeconds(seconds).ToFileTime();
    }
    static double Group(BonusType type) { return GlobalBonuses::Get(type).Value(); }
};

TEST_F(WorldStatesTest, AchievementsGiveBackTheirSlice) {
    Game::Data::AchievementStateCollectionData data;
    data.LastOpenAchievement = {3, true};
    data.Content = {{1, 10, true}, {2, 250.5, false}, {3, 0, false}};
    Achievements::AchievementStateCollection achievements(data);
    EXPECT_EQ(achievements.Count(), 3u);
    ASSERT_NE(achievements.GetItem(2), nullptr);
    EXPECT_DOUBLE_EQ(achievements.GetItem(2)->TargetProgress(), 250.5);
    EXPECT_EQ(achievements.GetItem(4), nullptr);
    EXPECT_EQ(ToJsonText(achievements.GetStateData()), ToJsonText(data));

    // The same Id twice: the first entry counts.
    data.Content.push_back({1, 99, false});
    Achievements::AchievementStateCollection duplicated(data);
    EXPECT_EQ(duplicated.GetStateData().Content.size(), 3u);
    EXPECT_DOUBLE_EQ(duplicated.GetItem(1)->TargetProgress(), 10);
}

TEST_F(WorldStatesTest, MissionsGiveBackTheirSliceAlsoAfterInit) {
    Game::Data::MissionCollectionStateData data;
    data.TrainingMissions = {1, 4, {5, true, false, 12, 20}};
    data.DailyMissions.LastUpdateDate = FileTimeIn(-3600);
    data.DailyMissions.Content = {{2, true, false, false, 3, 10}, {7, true, true, true, 5, 5}};
    Missions::MissionStateCollection missions(data);
    missions.Init();
    EXPECT_EQ(ToJsonText(missions.GetStateData()), ToJsonText(data));
}

TEST_F(WorldStatesTest, TalentsGiveBackTheirLevels) {
    const std::vector<Game::Data::TalentStateData> content = {{1, 3}, {2, 0}, {5, 12}};
    Talents::RelatedTalentStateCollection talents(content);
    EXPECT_EQ(ToJsonText(Game::Data::TalentStateCollectionData{talents.GetStateData()}),
              ToJsonText(Game::Data::TalentStateCollectionData{content}));
}

TEST_F(WorldStatesTest, RareOresGiveBackTheirStocksAndTheirTimedBonus) {
    Game::Data::RareOreStateCollectionData data;
    data.TemporaryBonus.TimerData = {true, FileTimeIn(-60), FileTimeIn(600)};
    data.Content = {{1, 4}, {3, 0}, {2, 17}};
    {
        RareOres::RareOreStateCollection ores(data);
        EXPECT_EQ(ores.GetItem(2)->Storage().Value(), 17);
        EXPECT_EQ(ores.GetItem(4), nullptr);
        // The running timed bonus (value 1) is in the summed part of the drop-chance group.
        EXPECT_DOUBLE_EQ(Group(BonusType::RareOreDropChance), 1);
        const std::string saved = ToJsonText(ores.GetStateData());
        EXPECT_EQ(saved, ToJsonText(data));
    }
    // Gone with the collection.
    EXPECT_DOUBLE_EQ(Group(BonusType::RareOreDropChance), 0);
}

TEST_F(WorldStatesTest, ArtifactsGiveBackTheirSliceWithTheStoreSetsLeftToTheStore) {
    Game::Data::ArtifactStateCollectionData data;
    data.ArtifactCrafting = {2, 0.4, 0.1};
    data.RareOreCraftingStateCollection.Content = {{1, 30}, {2, 0}};
    Game::Data::ArtifactStateData sword{11, 4, 1, 3, true, {0.75}, {2, 5}};
    data.Content = {{1, 1, 11, 2, {sword}}, {2, 2, 0, 1, {}}};
    RareOres::RareOreStateCollection ores({});
    Artifacts::ArtifactStateCollection artifacts(data, ores);
    EXPECT_EQ(ToJsonText(artifacts.GetStateData()), ToJsonText(data));

    data.ArtifactSets.Content = {{1, true}};
    Artifacts::ArtifactStateCollection withSets(data, ores);
    EXPECT_TRUE(withSets.GetStateData().ArtifactSets.Content.empty());
}

TEST_F(WorldStatesTest, TheValuesTheBonusDispatchFeedsStartNeutral) {
    RareOres::RareOreStateCollection ores({});
    Artifacts::ArtifactStateCollection artifacts({}, ores);

    // Drop chance: a summing group seeded with 0.
    auto& dropping = RareOres::RareOreStateCollection::DroppingChance();
    EXPECT_DOUBLE_EQ(dropping.Value(), 0);
    Game::Booster extraDrop(0.3, true);
    dropping.Add(extraDrop);
    EXPECT_DOUBLE_EQ(dropping.Value(), 0.3);
    dropping.Remove(extraDrop);

    // A second bonus: 0.2 x (1 + what is added).
    EXPECT_DOUBLE_EQ(artifacts.TwoBonusChance().Value(), 0.2);
    Game::Booster extraChance(0.5, true);
    artifacts.TwoBonusChance().BoosterGroup().Add(extraChance);
    EXPECT_DOUBLE_EQ(artifacts.TwoBonusChance().Value(), 0.2 * 1.5);
    artifacts.TwoBonusChance().BoosterGroup().Remove(extraChance);

    // Durability: 1 x the product of what is added.
    auto& durability = Artifacts::ArtifactStateCollection::DurabilityBonus();
    EXPECT_DOUBLE_EQ(durability.Value(), 1);
    Game::Booster slower(0.8, true);
    durability.BoosterGroup().Add(slower);
    EXPECT_DOUBLE_EQ(durability.Value(), 0.8);
    durability.BoosterGroup().Remove(slower);

    // Crafting quality: the sum of its members.
    auto& quality = artifacts.RareOreCraftingStateCollection().ArtifactQuality();
    EXPECT_DOUBLE_EQ(quality.Value(), 0);
    Game::DoubleValue member(0.25);
    quality.Add(member, true);
    EXPECT_DOUBLE_EQ(quality.Value(), 0.25);
}

class RoyalCourtTest : public WorldStatesTest {};

TEST_F(RoyalCourtTest, APremiumMasterReplacesTheOrdinaryOneAndItsBonuses) {
    // Position 1: the ordinary master raises gold by 0.1; the premium one gold by
    // 0.25 and merchant profit by 0.1.
    std::vector<Game::Data::RoyalCourtPositionStateData> content = {{1, {true, 11, {}}}};
    RoyalCourt::RoyalCourtState court(content);
    auto& position = *court.GetItem(1);
    EXPECT_EQ(position.Master(), &position.Config().OrdinaryMaster);
    EXPECT_DOUBLE_EQ(Group(BonusType::Gold), 1.1);
    EXPECT_DOUBLE_EQ(Group(BonusType::MerchantProfit), 0);

    position.PurchasePremiumMaster();
    EXPECT_EQ(position.Master(), &position.Config().PremiumMaster);
    EXPECT_DOUBLE_EQ(Group(BonusType::Gold), 1.25);
    EXPECT_DOUBLE_EQ(Group(BonusType::MerchantProfit), 0.1);
    EXPECT_EQ(position.MasterBonuses().size(), 2u);

    position.PurchasePremiumMaster();  // hired already: nothing changes
    EXPECT_DOUBLE_EQ(Group(BonusType::Gold), 1.25);
    EXPECT_EQ(position.MasterBonuses().size(), 2u);

    const auto saved = court.GetStateData();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].Id, 1);
    EXPECT_TRUE(saved[0].Master.IsActive);
    EXPECT_EQ(saved[0].Master.Id, 12);
    EXPECT_FALSE(saved[1].Master.IsActive);
}

TEST_F(RoyalCourtTest, GivesBackItsSliceAndTakesItsBonusesAlongWhenItGoes) {
    const std::vector<Game::Data::RoyalCourtPositionStateData> content = {{1, {true, 12, {}}},
                                                                          {2, {true, 21, {true, 120, 3600}}}};
    std::vector<double> before;
    for (const auto& entry : GlobalBonuses::Bonuses()) before.push_back(entry.second->Value());
    {
        RoyalCourt::RoyalCourtState court(content);
        EXPECT_TRUE(court.GetItem(1)->IsMasterActive());
        EXPECT_TRUE(court.GetItem(2)->IsMasterActive());
        EXPECT_EQ(ToJsonText(Game::Data::RoyalCourtStateData{court.GetStateData()}),
                  ToJsonText(Game::Data::RoyalCourtStateData{content}));
        EXPECT_DOUBLE_EQ(Group(BonusType::Gold), 1.25);
        EXPECT_DOUBLE_EQ(Group(BonusType::Research), 1.1);
    }
    std::vector<double> after;
    for (const auto& entry : GlobalBonuses::Bonuses()) after.push_back(entry.second->Value());
    EXPECT_EQ(after, before);
}

TEST_F(RoyalCourtTest, SavedEntriesWithoutAPositionOrAMasterAreDropped) {
    const std::vector<Game::Data::RoyalCourtPositionStateData> content = {{9, {true, 12, {}}},
                                                                          {1, {true, 99, {}}}};
    RoyalCourt::RoyalCourtState court(content);
    EXPECT_EQ(court.GetItem(9), nullptr);
    EXPECT_FALSE(court.GetItem(1)->IsMasterActive());
    const auto saved = court.GetStateData();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_FALSE(saved[0].Master.IsActive);
    EXPECT_EQ(saved[0].Master.Id, 0);
}

}  // namespace
