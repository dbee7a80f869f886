// The talent tree: prices and bonuses per level, what opens a talent, and
// upgrades bought with influence.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/data/RecordReader.h"
#include "engine/data/RecordWriter.h"
#include "framework/time/TimeFixture.h"
#include "framework/values/currencies/DoubleCurrency.h"
#include "game/model/progression/talents/RelatedTalentStateCollection.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace {

using namespace Game::Core::World::Talents;
using Data::TalentConfig;
using Game::BonusType;
using Game::Core::GlobalBonuses;

// Checks a small talent tree made of hand-written configs that share one price and bonus scale and
// differ in what opens them. A talent opens once the levels bought across the tree reach its
// threshold and its related talents are open, so one upgrade can open several talents in a chain.
// Upgrades are paid from a currency passed in, and each talent's bonus feeds a static global
// group. The collection therefore has to be destroyed before those groups are reset or another
// collection is built.
std::shared_ptr<const TalentConfig> Talent(int id, int threshold, std::vector<int> related,
                                           BonusType type = BonusType::Research) {
    auto config = std::make_shared<TalentConfig>();
    config->Id = id;
    config->BonusType = type;
    config->StartPrice = 10;
    config->IncreasePrice = 4;
    config->Bonus = 0.05;
    config->IncreaseBonus = 0.02;
    config->MaximumLevel = 5;
    config->ImprovedTalantsForOpen = threshold;
    config->RelatedTalentIds = std::move(related);
    return config;
}

class TalentsTest : public IsleTest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        GlobalBonuses::ResetForTests();
        // 1 and 2 open from the start; 3 needs 1 and five levels; 4 needs 3.
        configs = {Talent(1, 0, {}), Talent(2, 0, {}, BonusType::Gold), Talent(3, 5, {1}), Talent(4, 0, {3})};
    }
    void TearDown() override {
        // The talents leave their global groups here, before the groups are reset.
        talents.reset();
        TimeTest::TearDown();
        GlobalBonuses::ResetForTests();
    }
    RelatedTalentStateCollection& Build(const std::vector<Game::Data::TalentStateData>& content = {}) {
        talents.reset();
        // The configs are read at this point, so a test that needs another talent must append it
        // before calling Build.
        talents = std::make_unique<RelatedTalentStateCollection>(content, configs);
        return *talents;
    }
    RelatedTalentState& Get(int id) { return *talents->GetItem(id); }

    std::vector<std::shared_ptr<const TalentConfig>> configs;
    std::unique_ptr<RelatedTalentStateCollection> talents;
};

TEST_F(TalentsTest, PriceAndBonusFollowTheLevel) {
    // The first level brings 0.05 and each further one 0.02: level 3 gives 0.05 + 2 x 0.02 = 0.09.
    // The price is that of the next level, 10 + 4 x 3 = 22 at level 3. At the maximum it still
    // reads 30, though nothing more can be bought.
    const struct {
        int level;
        double bonus;
        double price;
    } cases[] = {{0, 0, 10}, {1, 0.05, 14}, {3, 0.09, 22}, {5, 0.13, 30}, {9, 0.13, 30}};  // 9 loads as 5
    for (const auto& c : cases) {
        Build({{1, c.level}});
        EXPECT_DOUBLE_EQ(Get(1).Bonus().Value(), c.bonus) << c.level;
        EXPECT_DOUBLE_EQ(Get(1).UpgradePrice().Value(), c.price) << c.level;
        EXPECT_EQ(Get(1).Level().Value(), std::min(c.level, 5));
        // The bonus counts in its global group at every level.
        EXPECT_DOUBLE_EQ(GlobalBonuses::Get(BonusType::Research).Value(), 1 + c.bonus);
    }
    // Without the collection the group is back at its neutral 1.
    talents.reset();
    EXPECT_DOUBLE_EQ(GlobalBonuses::Get(BonusType::Research).Value(), 1);
}

TEST_F(TalentsTest, OpenCases) {
    // Talent 4 has a threshold of 0 and waits only for 3, so on load it opens together with 3 as
    // soon as five levels are counted.
    const struct Case {
        const char* name;
        std::vector<Game::Data::TalentStateData> saved;
        bool open3;
        bool open4;
    } cases[] = {
        {"new game", {}, false, false},
        {"four levels", {{1, 2}, {2, 2}}, false, false},
        {"five levels", {{1, 2}, {2, 3}}, true, true},
        {"five levels without the related talent", {{2, 5}}, true, true},  // 1 is open from the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.saved);
        EXPECT_TRUE(Get(1).IsOpen());
        EXPECT_TRUE(Get(2).IsOpen());
        EXPECT_EQ(Get(3).IsOpen(), c.open3);
        EXPECT_EQ(Get(4).IsOpen(), c.open4);
        // The counter is the sum of all levels, not the number of talents improved: 2 + 3 counts
        // as 5.
        EXPECT_EQ(talents->ImprovedTalantsCounter().Value(),
                  [&] {
                      int sum = 0;
                      for (const auto& entry : c.saved) sum += entry.Level;
                      return sum;
                  }());
    }
}

TEST_F(TalentsTest, ATalentOpensWhenTheLastOfItsConditionsIsMet) {
    // 5 waits for 3 (closed) and has its threshold met long before.
    configs.push_back(Talent(5, 1, {3}));
    Build();
    // More than enough: four levels of talent 2 cost 10 + 14 + 18 + 22 = 64 and the first level of
    // talent 1 costs 10, so no upgrade here can fail for lack of influence.
    Game::DoubleCurrency influence(1000);
    std::vector<bool> opened;
    Pelm::ScopedConnection c = Get(5).OpenChanged().Subscribe([&](bool open) { opened.push_back(open); });
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Get(2).TryUpgrade(influence));
    EXPECT_FALSE(Get(3).IsOpen());
    EXPECT_FALSE(Get(5).IsOpen());
    // This one purchase meets the threshold of 3, whose opening in turn releases 4 and 5, although
    // neither was upgraded or touched directly.
    ASSERT_TRUE(Get(1).TryUpgrade(influence));  // the fifth level in total
    EXPECT_TRUE(Get(3).IsOpen());
    EXPECT_TRUE(Get(4).IsOpen());
    EXPECT_TRUE(Get(5).IsOpen());
    // Exactly one event: the earlier upgrades, which left talent 5 closed, must not have reported
    // anything.
    EXPECT_EQ(opened, std::vector<bool>{true});
}

TEST_F(TalentsTest, AnUpgradeIsRefusedWhileClosedOrAtTheMaximumAndSpendsNothing) {
    // A threshold of 50 is out of reach, as five talents of at most five levels make 25.
    configs.push_back(Talent(5, 50, {}));
    Build({{1, 5}});
    // The first two cases hold 100, enough for any price here, so the refusal comes from the
    // talent's state. The last two stand on both sides of talent 2's price of 10, which shows that
    // an exact sum is enough.
    const struct {
        const char* name;
        int talent;
        double influence;
        bool bought;
    } cases[] = {
        {"closed", 5, 100, false},
        {"at the maximum", 1, 100, false},
        {"too dear", 2, 9, false},
        {"bought", 2, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game::DoubleCurrency purse(c.influence);
        // Read before the attempt, so the expected level is relative to where the talent stood.
        const int level = Get(c.talent).Level().Value();
        EXPECT_EQ(Get(c.talent).TryUpgrade(purse), c.bought);
        EXPECT_EQ(Get(c.talent).Level().Value(), level + (c.bought ? 1 : 0));
        EXPECT_DOUBLE_EQ(purse.Value(), c.bought ? 0 : c.influence);
    }
}

TEST_F(TalentsTest, TheLevelsRoundTrip) {
    // Entries come out of order, one has no config and talent 3 is absent. The save lists the
    // configured talents in config order, gives 3 a level of 0 and leaves 8 out.
    Build({{4, 1}, {1, 3}, {2, 2}, {8, 4}});
    const auto saved = Engine::ToJsonText(Game::Data::TalentStateCollectionData{talents->GetStateData()});
    EXPECT_EQ(saved, R"({"Content":[{"Id":1,"Level":3},{"Id":2,"Level":2},{"Id":3,"Level":0},{"Id":4,"Level":1}]})");
    Build(Engine::FromJsonText<Game::Data::TalentStateCollectionData>(saved).Content);
    // Loading what was just written and saving it again must not change a character.
    EXPECT_EQ(Engine::ToJsonText(Game::Data::TalentStateCollectionData{talents->GetStateData()}), saved);
}

}  // namespace
