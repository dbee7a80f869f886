/*
 * Tests a weighted drop table in which each row keeps its own weight and the running total up to
 * that row, and a random draw picks a row by those totals. Taking a row out has to lower the
 * totals of the rows behind it, or later draws would follow the wrong odds. Small helpers build a
 * table, compare its rows and sum, and count many draws. The random generator is shared state, so
 * the fixture seeds it before each test.
 */
#include "framework/library/DroppedItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace {

using Table = PelmLibrary::Common::DroppedItems<std::string>;

struct Row {
    std::string item;
    int startWeight;
    int bound;
};

// Row order matters, because every bound includes the weights added before it. The pairs name the
// item first, while Add takes the weight first.
Table Build(const std::vector<std::pair<std::string, int>>& rows) {
    Table table;
    for (const auto& [item, weight] : rows) table.Add(weight, item);
    return table;
}

void ExpectRows(const Table& table, const std::vector<Row>& expected, int total) {
    // A fatal check, so that the loop below does not index past the end of a shorter table.
    ASSERT_EQ(table.Count(), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table.Items()[i].Item, expected[i].item) << "row " << i;
        EXPECT_EQ(table.Items()[i].StartWeight, expected[i].startWeight) << "row " << i;
        // The table's Weight field holds the running total; the weight that was passed to Add is
        // in StartWeight.
        EXPECT_EQ(table.Items()[i].Weight, expected[i].bound) << "row " << i;
    }
    EXPECT_EQ(table.MaxValue(), total);
}

std::map<std::string, int> CountDraws(const Table& table, int draws) {
    std::map<std::string, int> counts;
    // An item that is not drawn gets no key at all, which is why tests can look for a count of
    // zero or compare whole maps.
    for (int i = 0; i < draws; ++i) ++counts[table.GetRandom()];
    return counts;
}

class LibraryDroppedItemsTest : public ::testing::Test {
protected:
    // A fixed seed makes the counted draws repeat from run to run, so the tolerances cannot fail
    // by chance now and then.
    void SetUp() override { Engine::Random::InitState(20240314); }
};

TEST_F(LibraryDroppedItemsTest, RowsKeepTheirWeightAndCumulativeBound) {
    const Table table = Build({{"a", 3}, {"b", 2}, {"c", 5}});
    ExpectRows(table, {{"a", 3, 3}, {"b", 2, 5}, {"c", 5, 10}}, 10);
}

// The weights add up to 100, so 50 of them stand for half of 20000 draws. The margin of 400 is
// more than five standard deviations.
TEST_F(LibraryDroppedItemsTest, DrawsFollowTheWeights) {
    const Table table = Build({{"a", 50}, {"b", 30}, {"c", 20}});
    const auto counts = CountDraws(table, 20000);
    EXPECT_NEAR(counts.at("a"), 10000, 400);
    EXPECT_NEAR(counts.at("b"), 6000, 400);
    EXPECT_NEAR(counts.at("c"), 4000, 400);
}

// The zero row ends at the same bound as the row before it, 5, so no draw falls into it.
TEST_F(LibraryDroppedItemsTest, ARowOfWeightZeroIsNeverDrawn) {
    const Table table = Build({{"five", 5}, {"zero", 0}});
    ExpectRows(table, {{"five", 5, 5}, {"zero", 0, 5}}, 5);
    EXPECT_EQ(CountDraws(table, 1000), (std::map<std::string, int>{{"five", 1000}}));
}

// A total of 0 yields the default value of the item type, with or without rows. GetAndRemove then
// removes nothing, so the weightless table keeps both rows.
TEST_F(LibraryDroppedItemsTest, NothingToDrawGivesTheEmptyValue) {
    Table empty;
    EXPECT_EQ(empty.GetRandom(), "");
    EXPECT_EQ(empty.GetAndRemove(), "");
    EXPECT_EQ(empty.Count(), 0);

    Table weightless = Build({{"a", 0}, {"b", 0}});
    EXPECT_EQ(weightless.GetRandom(), "");
    EXPECT_EQ(weightless.GetAndRemove(), "");
    ExpectRows(weightless, {{"a", 0, 0}, {"b", 0, 0}}, 0);

    PelmLibrary::Common::DroppedItems<int> numbers;
    EXPECT_EQ(numbers.GetRandom(), 0);
}

TEST_F(LibraryDroppedItemsTest, GetAndRemoveOfTheMiddleRowLowersTheLaterBounds) {
    // Try seeds until the draw lands on the middle row (r in 3..4).
    for (unsigned seed = 1; seed < 1000; ++seed) {
        // The table is rebuilt for each seed because a draw that misses the middle row has already
        // removed another one. On a hit, the last bound drops from 10 to 8.
        Table table = Build({{"a", 3}, {"b", 2}, {"c", 5}});
        Engine::Random::InitState(seed);
        if (table.GetAndRemove() != "b") continue;
        ExpectRows(table, {{"a", 3, 3}, {"c", 5, 8}}, 8);
        return;
    }
    FAIL() << "no seed drew the middle row";
}

// Four draws must return each item once, however the weights favour b. The result is sorted
// because the order depends on the random numbers.
TEST_F(LibraryDroppedItemsTest, GetAndRemoveDrawsWithoutReplacement) {
    Table table = Build({{"a", 1}, {"b", 7}, {"c", 2}, {"d", 4}});
    std::vector<std::string> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(table.GetAndRemove());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "c", "d"}));
    ExpectRows(table, {}, 0);
    EXPECT_EQ(table.GetAndRemove(), "");
}

// Only rows behind the removed one shift: without a, b goes from 5 to 2 and c from 10 to 7, while
// removing c leaves the others alone. An unknown item is no error and changes nothing.
TEST_F(LibraryDroppedItemsTest, RemoveLowersTheLaterBoundsAndTheTotal) {
    struct Case {
        std::string removed;
        std::vector<Row> rows;
        int total;
    };
    const std::vector<Case> cases{
        {"a", {{"b", 2, 2}, {"c", 5, 7}}, 7},
        {"b", {{"a", 3, 3}, {"c", 5, 8}}, 8},
        {"c", {{"a", 3, 3}, {"b", 2, 5}}, 5},
        {"absent", {{"a", 3, 3}, {"b", 2, 5}, {"c", 5, 10}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("removing " + c.removed);
        Table table = Build({{"a", 3}, {"b", 2}, {"c", 5}});
        table.Remove(c.removed);
        ExpectRows(table, c.rows, c.total);
    }
}

TEST_F(LibraryDroppedItemsTest, DrawsAfterRemoveFollowTheRemainingWeights) {
    Table table = Build({{"a", 3}, {"b", 2}, {"c", 5}});
    table.Remove("b");
    const auto counts = CountDraws(table, 16000);
    EXPECT_EQ(counts.count("b"), 0u);
    EXPECT_NEAR(counts.at("a"), 6000, 400);  // 3 of 8
    EXPECT_NEAR(counts.at("c"), 10000, 400);  // 5 of 8

    // Removing everything by item leaves a table that draws nothing.
    table.Remove("a");
    table.Remove("c");
    ExpectRows(table, {}, 0);
    EXPECT_EQ(table.GetRandom(), "");
}

// The x of weight 4 goes, so y falls from 5 to 1 and the second x from 11 to 7.
TEST_F(LibraryDroppedItemsTest, RemoveTakesTheFirstEqualItemOnly) {
    Table table = Build({{"x", 4}, {"y", 1}, {"x", 6}});
    table.Remove("x");
    ExpectRows(table, {{"y", 1, 1}, {"x", 6, 7}}, 7);
}

// The total stands at 3, so a weight of the int maximum minus 2 would pass the limit by one, while
// minus 3 lands exactly on it. Both checks must come before the row is added, since the table has
// to be unchanged after a throw.
TEST_F(LibraryDroppedItemsTest, BadWeightsAreRejectedAndChangeNothing) {
    Table table = Build({{"a", 3}});
    EXPECT_THROW(table.Add(-1, "negative"), std::invalid_argument);
    EXPECT_THROW(table.Add(std::numeric_limits<int>::max() - 2, "too much"), std::overflow_error);
    ExpectRows(table, {{"a", 3, 3}}, 3);

    table.Add(std::numeric_limits<int>::max() - 3, "fits");
    EXPECT_EQ(table.MaxValue(), std::numeric_limits<int>::max());
}

}  // namespace
