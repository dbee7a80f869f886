// The rare-ore and artifact state objects: each gives back the slice it was
// built from, and the shared values the bonus dispatch feeds start neutral.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/data/Record.h"
#include "engine/data/RecordWriter.h"
#include "engine/time/Clock.h"
#include "framework/boosters/Booster.h"
#include "framework/values/DoubleValue.h"
#include "framework/time/TimeFixture.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "config/rareores/RareOreMiningConfigs.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"

namespace {

using Engine::ToJsonText;
using Game::BonusType;
using Game::Core::GlobalBonuses;
using namespace Game::Core::World;

class WorldStatesTest : public IsleTest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
    }
    void TearDown() override {
        TimeTest::TearDown();
    }
    static std::int64_t FileTimeIn(double seconds) {
        return Engine::Clock::Now().AddSeconds(seconds).ToFileTime();
    }
    static double Group(BonusType type) { return GlobalBonuses::Get(type).Value(); }
};

TEST_F(WorldStatesTest, RareOresGiveBackTheirStocksAndTheirTimedBonus) {
    Game::Data::RareOreStateCollectionData data;
    data.TemporaryBonus.TimerData = {true, FileTimeIn(-60), FileTimeIn(600)};
    data.Content = {{1, 4}, {2, 17}, {3, 0}, {2, 99}, {8, 5}};
    {
        RareOres::RareOreStateCollection ores(data, RareOres::Data::RareOreConfig::LoadAll());
        EXPECT_EQ(ores.GetItem(2)->Storage().Value(), 17);  // the first entry of an Id counts
        EXPECT_EQ(ores.GetItem(8), nullptr);                // no config: dropped
        // The running timed bonus (value 1) is in the summed part of the drop-chance group.
        EXPECT_DOUBLE_EQ(Group(BonusType::RareOreDropChance), 1);
        data.Content.resize(3);
        EXPECT_EQ(ToJsonText(ores.GetStateData()), ToJsonText(data));
    }
    // Gone with the collection.
    EXPECT_DOUBLE_EQ(Group(BonusType::RareOreDropChance), 0);
}

TEST_F(WorldStatesTest, ArtifactsGiveBackTheirSliceWithTheStoreSetsLeftToTheStore) {
    Game::Data::ArtifactStateCollectionData data;
    data.RareOreCraftingStateCollection.Content = {{1, 30}, {2, 5}, {3, 0}};
    Game::Data::ArtifactStateData sword{11, 2, 2, 3, true, {0.75}, {2, 5}};
    Game::Data::ArtifactStateData axe{12, 3, 2, 6, false, {9000}, {1}};
    data.Content = {{1, 1, 0, 0, {}}, {2, 2, 11, 2, {sword, axe}}, {3, 3, 0, 0, {}},
                    {4, 4, 0, 0, {}}, {5, 5, 0, 0, {}},            {6, 6, 0, 0, {}}};
    RareOres::RareOreStateCollection ores({}, RareOres::Data::RareOreConfig::LoadAll());
    {
        Artifacts::ArtifactStateCollection artifacts(data, ores);
        EXPECT_EQ(ToJsonText(artifacts.GetStateData()), ToJsonText(data));
    }
    // A request saved mid-craft is read back, and nothing resumes from it.
    data.ArtifactCrafting = {2, 0.4, 0.1};
    data.ArtifactSets.Content = {{1, true}};
    Artifacts::ArtifactStateCollection withSets(data, ores);
    const auto saved = withSets.GetStateData();
    EXPECT_TRUE(saved.ArtifactSets.Content.empty());
    EXPECT_EQ(saved.ArtifactCrafting.ArtifactType, 2);
    EXPECT_EQ(withSets.GetGroup(Artifacts::ArtifactType::Weapon)->Count(), 2u);
}

TEST_F(WorldStatesTest, TheValuesTheBonusDispatchFeedsStartNeutral) {
    RareOres::RareOreStateCollection ores({}, RareOres::Data::RareOreConfig::LoadAll());
    Artifacts::ArtifactStateCollection artifacts({}, ores);

    // Drop chance: a summing group seeded with 0.
    auto& dropping = RareOres::RareOreStateCollection::DroppingChance();
    EXPECT_DOUBLE_EQ(dropping.Value(), 0);
    Game::Booster extraDrop(0.3, true);
    dropping.Add(extraDrop);
    EXPECT_DOUBLE_EQ(dropping.Value(), 0.3);
    dropping.Remove(extraDrop);

    // A second bonus: 0.2 (single precision) x (1 + what is added).
    EXPECT_DOUBLE_EQ(artifacts.TwoBonusChance().Value(), static_cast<double>(0.2f));
    Game::Booster extraChance(0.5, true);
    artifacts.TwoBonusChance().BoosterGroup().Add(extraChance);
    EXPECT_DOUBLE_EQ(artifacts.TwoBonusChance().Value(), static_cast<double>(0.2f) * 1.5);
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

}  // namespace
