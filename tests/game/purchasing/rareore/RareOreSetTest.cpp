// The store's rare-ore sets over the shipped sets (1 to 3, each listing ores 1, 2 and 3): a page's
// purchase only reports, a confirmed product grants the fixed contents first, and a set sells any
// number of times.
#include "game/purchasing/rareore/RareOreSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "support/EngineFixture.h"

namespace {

using Game::Purchasing::RewardAccrual;
using Game::Purchasing::RareOre::RareOreSet;
using Game::Purchasing::RareOre::RareOreSetCollection;
using Game::Core::World::RareOres::RareOreStateCollection;

// Wires the pieces a grant passes through: the sets confirm a product, the RewardAccrual component
// pays out into the ores, and the collection's Purchased report updates the two observation
// fields. Every test starts with empty ore storages and no reports.
class RareOreSetTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ores = std::make_unique<RareOreStateCollection>(Game::Data::RareOreStateCollectionData{},
                                                        Game::Core::World::RareOres::Data::RareOreConfig::LoadAll());
        Game::Purchasing::RewardTargets targets;
        targets.RareOres = ores.get();
        // The accrual is given a raw pointer, so the fixture keeps owning the ores and has to wire
        // them before a test confirms a product.
        Engine::GameObject::Create("Rewards")->AddComponent<RewardAccrual>()->SetTargetsForTests(targets);
        sets = std::make_unique<RareOreSetCollection>();
        // The ore counts are copied inside the handler, because a check made after the call could
        // not tell a grant before the report from one after it.
        purchased = sets->Purchased().Subscribe([this] {
            ++raised;
            oresWhenReported = Ores();
        });
    }
    void TearDown() override {
        // The sets go before the ores, in the reverse of the order they were built.
        sets.reset();
        ores.reset();
        EngineTest::TearDown();
    }

    std::vector<int> Ores() const {
        std::vector<int> counts;
        for (const auto& ore : *ores) counts.push_back(ore.Storage().Value());
        return counts;
    }

    std::unique_ptr<RareOreStateCollection> ores;
    std::unique_ptr<RareOreSetCollection> sets;
    int raised = 0;
    std::vector<int> oresWhenReported;
    Pelm::ScopedConnection purchased;
};

TEST_F(RareOreSetTest, TheSetsRunFromOneToTheirCountInIdOrder) {
    ASSERT_EQ(sets->Count(), 3u);
    for (int id = 1; id <= 3; ++id) {
        ASSERT_NE(sets->GetItem(id), nullptr) << id;
        EXPECT_EQ(sets->GetItem(id)->Id(), id);
        EXPECT_EQ(sets->GetItem(id)->Config().Rewards.size(), 3u);
    }
    EXPECT_EQ(sets->GetItem(4), nullptr);
}

TEST_F(RareOreSetTest, APagePurchaseReportsWithoutGrantingAndSellsAgain) {
    RareOreSet& set = *sets->GetItem(2);
    int setRaised = 0;
    // The handler receives the set itself by reference, so comparing addresses proves that it is
    // the same object GetItem returned.
    Pelm::ScopedConnection c = set.Purchased().Subscribe([&](RareOreSet& s) {
        EXPECT_EQ(&s, &set);
        ++setRaised;
    });
    set.Purchase();
    set.Purchase();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(setRaised, 2);
    EXPECT_EQ(Ores(), (std::vector<int>{0, 0, 0}));
}

TEST_F(RareOreSetTest, ConfirmGrantsTheFixedContentsBeforeReportingPastTheStorage) {
    struct Case {
        const char* productId;
        bool known;
        std::vector<int> after;  // ores 1, 2, 3
    };
    // Set 1 holds 10, 10 and 5; set 3 70, 60 and 45 (above the storages of 50: granted whole).
    const std::vector<Case> cases = {
        {"rare.ore.set.1", true, {10, 10, 5}},
        {"rare.ore.set.1", true, {20, 20, 10}},
        {"rare.ore.set.7", false, {20, 20, 10}},
        {"", false, {20, 20, 10}},
        {"rare.ore.set.3", true, {90, 80, 55}},
    };
    int reports = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.productId);
        EXPECT_EQ(sets->Confirm(test.productId), test.known);
        if (test.known) ++reports;
        EXPECT_EQ(raised, reports);
        EXPECT_EQ(Ores(), test.after);
        // An unknown product sends no report, so the copy would still hold the counts of an
        // earlier one.
        if (test.known) {
            EXPECT_EQ(oresWhenReported, test.after);
        }
    }
}

}  // namespace
