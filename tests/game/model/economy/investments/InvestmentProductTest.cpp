// Goods requirements and sets of them.
#include <gtest/gtest.h>

#include "framework/EventRecorder.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"
#include "game/model/economy/investments/Quest.h"

namespace {

using Game::Investable::InvestmentProduct;
using Game::Investable::InvestmentProductGroup;

// Checks goods requirements against a live warehouse of two products, first alone, then in groups,
// then inside a timed quest. A requirement listens to its product's stock to tell whether the
// remainder could be paid, but investing does not take goods: the caller spends first and then
// reports the amount. Filling a requirement raises its event, the group passes on the moment when
// its last member fills, and a quest completes on that and stops its timer. The quest fixture
// further down reuses this one's warehouse.
class InvestmentProductTest : public IsleTest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        IsleTest::EconomyData data;
        data.Warehouse.Products = {{1, 0, 0}, {2, 0, 0}};
        Build({Product({.id = 1}), Product({.id = 2})}, data, WarehouseConfig(10000));
    }
    Game::WarehouseProduct& A() { return economy->Stock(1); }
    Game::WarehouseProduct& B() { return economy->Stock(2); }

    // The investor's protocol: spend, and invest only what was spent.
    static void InvestFromStock(InvestmentProduct& requirement, std::int64_t n) {
        if (requirement.WarehouseProduct().TrySpend(n)) requirement.Invest(n);
    }
};

TEST_F(InvestmentProductTest, InvestingIsCutAtTheTargetAndFillsOnce) {
    struct Case {
        std::int64_t target, current;
        std::vector<std::int64_t> invests;
        std::int64_t invested;
        int fulled;
    };
    const Case cases[] = {
        {100, 0, {30, 30}, 60, 0},
        {100, 90, {50}, 100, 1},
        {100, 90, {50, 5}, 100, 1},  // a further invest changes nothing and fills nothing
        {100, 100, {}, 100, 0},      // full from the start: nobody heard it
        {100, 150, {}, 100, 0},      // a saved count above the target is lowered to it
        {100, 0, {0}, 0, 0},
        {100, -40, {100}, 100, 1},  // a saved count below 0 loads as 0: the target stays the target
    };
    for (const auto& c : cases) {
        // A holds no goods here and the investments still count, because Invest does not check or
        // reduce the stock.
        InvestmentProduct requirement(A(), c.target, c.current);
        int fulled = 0;
        Pelm::ScopedConnection f = requirement.Fulled().Subscribe([&](InvestmentProduct&) { ++fulled; });
        EventRecorder<std::int64_t, std::int64_t> changed(requirement.Changed());
        for (auto n : c.invests) requirement.Invest(n);
        EXPECT_EQ(requirement.Invested().Value(), c.invested) << c.target << "/" << c.current;
        EXPECT_EQ(fulled, c.fulled) << c.target << "/" << c.current;
        // Changed is raised once per Invest call, even for an amount of 0 or on a full
        // requirement; Fulled comes only with the step that reaches the target.
        EXPECT_EQ(changed.Count(), c.invests.size());
        EXPECT_EQ(requirement.IsFull(), c.invested == c.target);
        EXPECT_EQ(requirement.GetData().Count, c.invested);
        EXPECT_EQ(requirement.GetData().Target, c.target);
    }
}

TEST_F(InvestmentProductTest, AvailabilityCountsTheWholeStockAgainstTheRemainder) {
    InvestmentProduct requirement(A(), 50, 20);
    ValueRecorder<bool> availability(requirement.InvestFullAvailabilityChanged());
    // The remainder is 50 - 20 = 30, so 29 is one short.
    A().Add(29);
    EXPECT_FALSE(requirement.IsInvestFullAvailable());
    // With 25 of 30 reserved only 5 would be free; availability is still expected, since a
    // requirement may use the reserve.
    A().ReserveStock().SetValue(25);
    A().Add(1);  // exactly the remainder, the reserve included
    EXPECT_TRUE(requirement.IsInvestFullAvailable());
    ASSERT_TRUE(A().TrySpend(1));
    EXPECT_FALSE(requirement.IsInvestFullAvailable());
    A().Add(1);

    // Spending 30 empties the stock and reports false. Becoming full right after that reports
    // nothing further, hence four events in all.
    InvestFromStock(requirement, 30);
    EXPECT_TRUE(requirement.IsFull());
    EXPECT_FALSE(requirement.IsInvestFullAvailable());
    EXPECT_EQ(availability.values, (std::vector<bool>{true, false, true, false}));
    A().Add(500);  // a full requirement no longer watches the stock
    EXPECT_FALSE(requirement.IsInvestFullAvailable());
    EXPECT_EQ(availability.Count(), 4u);
}

TEST_F(InvestmentProductTest, AFillingInvestmentRaisesItsEventsInOrder) {
    A().Add(10);
    // Created after the stock is filled, so it is available from the start and the list below
    // records only the change to unavailable.
    InvestmentProduct requirement(A(), 10, 0);
    std::vector<std::string> order;
    Pelm::ScopedConnection s = A().Spent().Subscribe([&](std::int64_t) { order.push_back("Spent"); });
    Pelm::ScopedConnection i =
        requirement.Invested().ValueChanged().Subscribe([&](std::int64_t) { order.push_back("Invested"); });
    Pelm::ScopedConnection c =
        requirement.Changed().Subscribe([&](std::int64_t, std::int64_t) { order.push_back("Changed"); });
    Pelm::ScopedConnection f =
        requirement.Fulled().Subscribe([&](InvestmentProduct&) { order.push_back("Fulled"); });
    Pelm::ScopedConnection a = requirement.InvestFullAvailabilityChanged().Subscribe(
        [&](bool v) { order.push_back(v ? "Available" : "Unavailable"); });
    InvestFromStock(requirement, 10);
    // The first two come from TrySpend: the stock value falls, and with it the availability,
    // before Spent is raised. The other three come from Invest, with Fulled last, when the count
    // and its listeners are already up to date.
    EXPECT_EQ(order, (std::vector<std::string>{"Unavailable", "Spent", "Invested", "Changed", "Fulled"}));
}

TEST_F(InvestmentProductTest, AGroupIsFullWhenEveryMemberIs) {
    InvestmentProductGroup group;
    CallCounter fulled(group.Fulled());
    // An empty set counts as full at once and raises Fulled, so a listener must be ready for the
    // event during SetProducts.
    group.SetProducts({});
    EXPECT_TRUE(group.IsFull());
    EXPECT_EQ(fulled.count, 1);
    // Clear also leaves no members, but the group is then not full, which sets a cleared group
    // apart from one given an empty set.
    group.Clear();
    EXPECT_FALSE(group.IsFull());
    EXPECT_EQ(fulled.count, 1);

    std::vector<std::unique_ptr<InvestmentProduct>> members;
    members.push_back(std::make_unique<InvestmentProduct>(A(), 10, 0));
    members.push_back(std::make_unique<InvestmentProduct>(B(), 5, 0));
    // Ownership passes to the group, so members are reached through its index from here on.
    group.SetProducts(std::move(members));
    EXPECT_FALSE(group.IsFull());
    group[0].Invest(10);
    EXPECT_FALSE(group.IsFull());
    EXPECT_EQ(fulled.count, 1);
    group[1].Invest(5);
    EXPECT_TRUE(group.IsFull());
    EXPECT_EQ(fulled.count, 2);
    ASSERT_EQ(group.GetData().size(), 2u);
    EXPECT_EQ(group.GetData()[1].ProductId, 2);
}

TEST_F(InvestmentProductTest, AGroupIsAvailableWhileSomeMemberIs) {
    InvestmentProductGroup group;
    std::vector<std::unique_ptr<InvestmentProduct>> members;
    members.push_back(std::make_unique<InvestmentProduct>(A(), 10, 0));
    members.push_back(std::make_unique<InvestmentProduct>(B(), 5, 0));
    group.SetProducts(std::move(members));
    ValueRecorder<bool> availability(group.InvestFullAvailabilityChanged());
    A().Add(10);
    // The group is already available through A, so B raises no second event. It takes the loss of
    // both to report false.
    B().Add(5);
    EXPECT_TRUE(group.IsInvestFullAvailable());
    ASSERT_TRUE(A().TrySpend(1));
    EXPECT_TRUE(group.IsInvestFullAvailable());  // B still can
    ASSERT_TRUE(B().TrySpend(1));
    EXPECT_FALSE(group.IsInvestFullAvailable());
    EXPECT_EQ(availability.values, (std::vector<bool>{true, false}));

    // Replaced members stop watching the stock.
    group.SetProducts({});
    A().Add(100);
    EXPECT_FALSE(group.IsInvestFullAvailable());
}

}  // namespace

namespace {

// Adds quests over product A to the inherited warehouse. Each quest owns a group with one
// requirement and has 60 s to see it filled; whichever comes first, the fill or the end of the
// time, decides between Completed and Canceled.
class QuestTest : public InvestmentProductTest {
protected:
    std::unique_ptr<Game::Quest> Quest(std::int64_t target) {
        auto group = std::make_unique<InvestmentProductGroup>();
        std::vector<std::unique_ptr<InvestmentProduct>> members;
        members.push_back(std::make_unique<InvestmentProduct>(A(), target, 0));
        group->SetProducts(std::move(members));
        return std::make_unique<Game::Quest>(std::move(group), 60.0f);
    }
};

TEST_F(QuestTest, FilledInTimeItCompletesAndItsStoppedTimerCancelsNothing) {
    auto quest = Quest(5);
    int completed = 0;
    int canceled = 0;
    Pelm::ScopedConnection a = quest->Completed().Subscribe([&](Game::Quest&) { ++completed; });
    Pelm::ScopedConnection b = quest->Canceled().Subscribe([&](Game::Quest&) { ++canceled; });
    // The timer runs from construction; no separate start is needed.
    EXPECT_TRUE(quest->ExecutionTimer().IsActive());
    quest->InvestmentProducts()[0].Invest(5);
    EXPECT_TRUE(quest->IsCompleted());
    // Completion stops the timer, so a later tick has no end left to report as a cancel.
    EXPECT_FALSE(quest->ExecutionTimer().IsActive());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(canceled, 0);
}

TEST_F(QuestTest, TheTimeRunningOutFirstCancelsIt) {
    auto quest = Quest(5);
    int canceled = 0;
    Pelm::ScopedConnection b = quest->Canceled().Subscribe([&](Game::Quest&) { ++canceled; });
    Advance(60);
    // The clock stands at exactly 60 s, which already counts as the end, but the timer only sees
    // it on a tick.
    ticker->OnTick();
    EXPECT_EQ(canceled, 1);
    EXPECT_FALSE(quest->IsCompleted());
}

}  // namespace
