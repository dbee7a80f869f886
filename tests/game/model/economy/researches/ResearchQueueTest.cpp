// The research queue: one target at a time in ascending Id, held by unmet
// conditions, and points kept while nothing can be researched.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/data/RecordReader.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/ResearchFixture.h"

namespace IsleTest {
namespace {

using Game::Core::Products::Data::ResearchType;

class ResearchQueueTest : public ResearchTest {};

TEST_F(ResearchQueueTest, NewGameTargetsProductOneAndRunsItsResearchAlthoughMarkedResearched) {
    auto& m = BuildResearch(Plain(3));
    EXPECT_EQ(m.TargetId(), 1);
    EXPECT_EQ(m.research->ResearchSpeed().Level().Value(), 1);
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(m.Research(id).Knowledge().Level().Value(), 1);

    // The island marks product 1 researched when it opens region 1; the queue follows the process only.
    m.Product(1).SetResearched();
    EXPECT_EQ(m.TargetId(), 1);
    m.Queue().AddProgress(60);
    EXPECT_EQ(m.TargetId(), 1);
    EXPECT_DOUBLE_EQ(m.Progress(1), 60);
    m.Queue().AddProgress(40);
    EXPECT_TRUE(m.Research(1).ResearchProcess().IsResearched());
    EXPECT_EQ(m.TargetId(), 2);
}

TEST_F(ResearchQueueTest, PointsForTwoAndAHalfProductsCompleteTwoInOrder) {
    auto& m = BuildResearch(Plain(4));
    std::vector<int> targets;
    auto connection = m.Queue().TargetChanged().Subscribe([&] { targets.push_back(m.TargetId()); });
    std::vector<int> researched;
    std::vector<Pelm::ScopedConnection> connections;
    for (int id = 1; id <= 4; ++id)
        connections.emplace_back(m.Product(id).Researched().Subscribe(
            [&](Game::Product& p) { researched.push_back(p.Config().Id); }));

    m.Queue().AddProgress(250);

    EXPECT_EQ(researched, (std::vector<int>{1, 2}));
    EXPECT_EQ(targets, (std::vector<int>{0, 2, 0, 3}));
    EXPECT_EQ(m.TargetId(), 3);
    EXPECT_DOUBLE_EQ(m.Progress(3), 50);
    EXPECT_DOUBLE_EQ(m.Progress(4), 0);
    EXPECT_DOUBLE_EQ(m.Queue().PendingPoints(), 0);
}

TEST_F(ResearchQueueTest, UnmetConditionsHoldTheQueueWithoutSkipping) {
    auto& m = BuildResearch({WithPoints(Product({.id = 1}), 10),
                             WithPoints(Product({.id = 2, .research = {{1, ResearchType::Opened}}}), 10),
                             WithPoints(Product({.id = 3}), 10)});
    m.Queue().AddProgress(10);
    // Product 2 waits for product 1 to be opened; product 3's conditions hold but it is not taken.
    EXPECT_EQ(m.TargetId(), 0);
    EXPECT_FALSE(m.Research(2).IsUnlock());
    EXPECT_TRUE(m.Research(3).IsUnlock());

    int changes = 0;
    auto connection = m.Queue().TargetChanged().Subscribe([&] { ++changes; });
    m.Product(1).Open();
    EXPECT_TRUE(m.Research(2).IsUnlock());
    EXPECT_EQ(m.TargetId(), 2);
    EXPECT_EQ(changes, 1);
}

TEST_F(ResearchQueueTest, PointsWithoutATargetAreKeptForTheNextOne) {
    auto& m = BuildResearch({WithPoints(Product({.id = 1}), 10),
                             WithPoints(Product({.id = 2, .research = {{1, ResearchType::Opened}}}), 100)});
    m.Queue().AddProgress(25);  // 10 research product 1, 15 find no target
    EXPECT_EQ(m.TargetId(), 0);
    EXPECT_DOUBLE_EQ(m.Queue().PendingPoints(), 15);
    m.Queue().AddProgress(5);
    EXPECT_DOUBLE_EQ(m.Queue().PendingPoints(), 20);

    // They go to the next target as soon as there is one, and are saved until then.
    EXPECT_DOUBLE_EQ(ReloadResearch().Queue().PendingPoints(), 20);
    model->Product(1).Open();
    EXPECT_EQ(model->TargetId(), 2);
    EXPECT_DOUBLE_EQ(model->Progress(2), 20);
    EXPECT_DOUBLE_EQ(model->Queue().PendingPoints(), 0);
}

TEST_F(ResearchQueueTest, KeptPointsCanResearchSeveralProductsAndKeepTheRest) {
    auto& m = BuildResearch(Plain(2));
    m.Queue().AddProgress(200);
    m.Queue().AddProgress(130);  // nothing left to research
    EXPECT_DOUBLE_EQ(m.Queue().PendingPoints(), 130);

    // A prestige reset queues the products again; the kept points flow straight in.
    m.research->SetPrestigeValue();
    EXPECT_TRUE(m.Research(1).ResearchProcess().IsResearched());
    EXPECT_EQ(m.TargetId(), 2);
    EXPECT_DOUBLE_EQ(m.Progress(2), 30);
    EXPECT_DOUBLE_EQ(m.Queue().PendingPoints(), 0);
}

TEST_F(ResearchQueueTest, OnlyPositiveFinitePointsCount) {
    auto& m = BuildResearch(Plain(1));
    m.Queue().AddProgress(100);
    for (double points :
         {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        m.Queue().AddProgress(points);
    EXPECT_DOUBLE_EQ(m.Queue().PendingPoints(), 0);
}

TEST_F(ResearchQueueTest, OlderRecordsWithoutKeptPointsLoadAsNone) {
    const auto saved = Engine::FromJsonText<Game::Data::ResearchCollectionData>(
        R"({"Upgrade":{"Level":1},"ResearchSpeed":{"Level":3},"Research":[]})");
    auto& m = BuildResearch(Plain(2), saved);
    EXPECT_DOUBLE_EQ(m.Queue().PendingPoints(), 0);
    EXPECT_EQ(m.research->ResearchSpeed().Level().Value(), 3);
    EXPECT_EQ(m.TargetId(), 1);
}

TEST_F(ResearchQueueTest, AProductThatNeedsNoPointsIsResearchedByAnyPoint) {
    auto& m = BuildResearch({WithPoints(Product({.id = 1}), 0), WithPoints(Product({.id = 2}), 10)});
    EXPECT_EQ(m.TargetId(), 1);
    m.Queue().AddProgress(4);
    EXPECT_TRUE(m.Research(1).ResearchProcess().IsResearched());
    EXPECT_DOUBLE_EQ(m.Progress(2), 4);
}

}  // namespace
}  // namespace IsleTest
