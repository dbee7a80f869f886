// Product knowledge: experience from units produced, the inspiration
// multiplier counted in full, and the sell-price bonus of every level.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/boosters/Booster.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/ResearchFixture.h"

namespace IsleTest {
namespace {

// Turns produced units into knowledge experience and levels, and levels into a higher sell price.
// AddProgress multiplies the units by the inspiration bonus, adds the result to the experience and
// climbs as many levels as it pays for. A level's target is 10 times the level, and each level
// above the first adds a tenth to the price. The tests reach the knowledge through the research
// model that the fixture builds, and one sends it through a save and back.
class KnowledgeTest : public ResearchTest {};

TEST_F(KnowledgeTest, TheInspirationMultiplierCountsInFull) {
    struct Case {
        double multiplier;
        std::int64_t units;
        double experience;
    };
    // Fractions must survive: 4 units at 1.5 give 6, and 5 at 1.9 give 9.5. Every result stays
    // below 10, the first target, so no level takes any of it away.
    for (const Case& c :
         {Case{1.0, 3, 3}, Case{1.5, 1, 1.5}, Case{1.5, 4, 6}, Case{1.9, 5, 9.5}, Case{2.0, 2, 4}}) {
        auto& m = BuildResearch(Plain(1));
        auto& knowledge = m.Research(1).Knowledge();
        Game::Booster inspiration(c.multiplier, true);
        knowledge.InspirationBonus().Add(inspiration);
        knowledge.AddProgress(c.units);
        EXPECT_DOUBLE_EQ(knowledge.Experience().Current().Value(), c.experience) << c.multiplier;
        EXPECT_EQ(knowledge.Level().Value(), 1);
        // The booster is local to this pass, while the model lives on, so it is taken out before
        // it goes out of scope.
        knowledge.InspirationBonus().Remove(inspiration);
    }
}

TEST_F(KnowledgeTest, ALevelRaisesTheSellPriceAtOnce) {
    auto& m = BuildResearch(Plain(1));
    auto& knowledge = m.Research(1).Knowledge();
    int upgraded = 0;
    auto connection = knowledge.Upgraded().Subscribe([&](Game::KnowledgeProduct&) { ++upgraded; });
    EXPECT_DOUBLE_EQ(m.Product(1).SellPrice().Value(), 1);

    knowledge.AddProgress(10);  // target 10 x 1
    EXPECT_EQ(knowledge.Level().Value(), 2);
    EXPECT_DOUBLE_EQ(m.Product(1).SellPrice().Value(), 1.1);
    // Target 20 at level 2, 30 at level 3: 55 climbs two levels and leaves 5.
    knowledge.AddProgress(55);
    // 20 + 30 = 50 of the 55 are spent. Three levels above the first make the bonus 1 + 3 x 0.1 =
    // 1.3.
    EXPECT_EQ(knowledge.Level().Value(), 4);
    EXPECT_DOUBLE_EQ(knowledge.Experience().Current().Value(), 5);
    EXPECT_DOUBLE_EQ(knowledge.Bonus().Value(), 1.3);
    EXPECT_DOUBLE_EQ(m.Product(1).SellPrice().Value(), 1.3);
    // Raised once for each level, also when one call climbs two: 1 + 2 = 3.
    EXPECT_EQ(upgraded, 3);
}

TEST_F(KnowledgeTest, SavedKnowledgeLoadsAndZeroLevelIsOne) {
    Game::Data::ResearchCollectionData saved;
    // A level of 0 is read as 1 and keeps its 4 experience. Level 7 gives a price factor of 1 + 6
    // x 0.1 = 1.6.
    saved.Research = {{1, false, {0, Game::Data::ScientificNotationData(4)}, {}},
                      {2, false, {7, Game::Data::ScientificNotationData(12.5)}, {}}};
    auto& m = BuildResearch(Plain(2), saved);
    EXPECT_EQ(m.Research(1).Knowledge().Level().Value(), 1);
    EXPECT_DOUBLE_EQ(m.Research(1).Knowledge().Experience().Current().Value(), 4);
    EXPECT_EQ(m.Research(2).Knowledge().Level().Value(), 7);
    EXPECT_DOUBLE_EQ(m.Product(2).SellPrice().Value(), 1.6);

    const auto data = ReloadResearch().research->GetData();
    // The corrected level is what gets saved, so the 0 is gone after one round.
    EXPECT_EQ(data.Research[0].Prestige.Level, 1);
    EXPECT_EQ(data.Research[1].Prestige.Level, 7);
    EXPECT_DOUBLE_EQ(data.Research[1].Prestige.Progress.ToDouble(), 12.5);
}

TEST_F(KnowledgeTest, NothingOrAnUnusableMultiplierAddsNothing) {
    auto& m = BuildResearch(Plain(1));
    auto& knowledge = m.Research(1).Knowledge();
    // A NaN added to the experience would stay in every later sum, so the whole step has to be
    // dropped.
    Game::Booster broken(std::numeric_limits<double>::quiet_NaN(), true);
    knowledge.InspirationBonus().Add(broken);
    knowledge.AddProgress(5);
    // Removed so that the call with 0 units is tested with a working multiplier.
    knowledge.InspirationBonus().Remove(broken);
    knowledge.AddProgress(0);
    EXPECT_DOUBLE_EQ(knowledge.Experience().Current().Value(), 0);
    EXPECT_EQ(knowledge.Level().Value(), 1);
}

}  // namespace
}  // namespace IsleTest
