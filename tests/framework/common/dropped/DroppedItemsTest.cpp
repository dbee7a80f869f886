/*
 * Tests a weighted drop table. Each row covers a stretch of the total weight, beginning where the
 * weights before it end, and a draw picks the row whose stretch it hits. Quality raises the lower
 * end of the draw toward the last row's start. Rows report weight changes and removal, and the
 * table then moves the bounds. The listed chances are checked both against worked numbers and
 * against many seeded draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "framework/EventRecorder.h"
#include "framework/common/dropped/DroppedItem.h"
#include "framework/common/dropped/DroppedItems.h"

using namespace Pelm::Common::Dropped;

namespace {

// The game has no row that changes; tests need one.
class ChangingRow : public DroppedItem<std::string> {
public:
    using DroppedItem::DroppedItem;
    using DroppedItem::Remove;
    using DroppedItem::SetWeight;
};

// Builds a table with rows named a, b, c and so on. It shares ownership of the rows, so a test can
// still reach one after the table has dropped it.
struct Table {
    explicit Table(const std::vector<int>& weights) {
        for (std::size_t i = 0; i < weights.size(); ++i) {
            rows.push_back(std::make_shared<ChangingRow>(std::string(1, static_cast<char>('a' + i)), weights[i]));
            table.Add(rows.back());
        }
    }
    std::vector<int> Starts() const {
        std::vector<int> starts;
        for (const auto& row : table) starts.push_back(row->StartWeight());
        return starts;
    }
    std::vector<int> Indexes() const {
        std::vector<int> indexes;
        for (const auto& row : table) indexes.push_back(row->Index());
        return indexes;
    }
    std::vector<double> Chances(double quality) const {
        std::vector<double> chances;
        for (const auto& [item, chance] : table.GetDropChances(quality)) chances.push_back(chance);
        return chances;
    }
    std::map<std::string, int> Draws(int count, double quality) const {
        std::map<std::string, int> seen;
        // A row that is never drawn gets no entry in the map, so readers have to treat an absent
        // key as zero.
        for (int i = 0; i < count; ++i) ++seen[table.GetRandom(quality)];
        return seen;
    }
    DroppedItems<std::string> table;
    std::vector<std::shared_ptr<ChangingRow>> rows;
};

void ExpectChances(const std::vector<double>& actual, const std::vector<double>& expected) {
    // A size mismatch ends the function here, before the loop could read past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << "row " << i;
}

// The share of each row in many draws is close to its listed chance.
void ExpectDrawsMatchChances(const Table& t, double quality) {
    Engine::Random::InitState(1234);
    // At this count the standard error of a share is at most about 0.0035, so the tolerance of
    // 0.015 leaves more than four of them.
    constexpr int kDraws = 20'000;
    const auto seen = t.Draws(kDraws, quality);
    for (const auto& [item, chance] : t.table.GetDropChances(quality)) {
        const auto it = seen.find(item);
        const double share = it == seen.end() ? 0.0 : static_cast<double>(it->second) / kDraws;
        // A chance of zero is checked exactly, since a single draw of such a row would be wrong.
        if (chance == 0)
            EXPECT_EQ(share, 0) << item << " at quality " << quality;
        else
            EXPECT_NEAR(share, chance, 0.015) << item << " at quality " << quality;
    }
}

}  // namespace

TEST(DroppedItemsTest, ZeroWeightRowBetweenOthersIsNeverDrawn) {
    Table t({5, 0, 5});
    // Row b starts and ends at 5, an empty stretch that no draw can hit.
    EXPECT_EQ(t.Starts(), (std::vector<int>{0, 5, 5}));
    ExpectChances(t.Chances(0), {0.5, 0, 0.5});
    ExpectDrawsMatchChances(t, 0);
}

TEST(DroppedItemsTest, QualityMovesTheLowerEndTowardTheLastRow) {
    struct Case {
        double quality;
        std::vector<double> chances;
    };
    // The rows start at 0, 50 and 80 of 100, and the lower end is quality x 80, cut to a whole
    // number. At 0.5 it is 40, leaving 10, 30 and 20 of 60. At 0.9 it is 72, past all of the first
    // row, leaving 8 and 20 of 28.
    const std::vector<Case> cases{
        {0, {0.5, 0.3, 0.2}},
        {0.5, {10.0 / 60, 30.0 / 60, 20.0 / 60}},
        {1, {0, 0, 1}},
        // 80 x 0.33 = 26.4: the draw starts at 26, and so does the listing.
        {0.33, {24.0 / 74, 30.0 / 74, 20.0 / 74}},
        {0.9, {0, 8.0 / 28, 20.0 / 28}},
    };
    for (const auto& c : cases) {
        Table t({50, 30, 20});
        ExpectChances(t.Chances(c.quality), c.chances);
        ExpectDrawsMatchChances(t, c.quality);
    }
}

TEST(DroppedItemsTest, FullQualityOnAWeightlessLastRowStillListsTheDrawnRow) {
    Table t({5, 0});
    // Here the lower end equals the total of 5, so no weight is left to share out. The last row
    // gets the whole chance instead of a division by zero.
    ExpectChances(t.Chances(1), {0, 1});
    Engine::Random::InitState(5);
    EXPECT_EQ(t.Draws(50, 1), (std::map<std::string, int>{{"b", 50}}));
}

TEST(DroppedItemsTest, WeightChangeMovesTheLaterBoundsOnly) {
    Table t({50, 30, 20});
    EventRecorder<DroppedItem<std::string>&> weightEvents(t.rows[1]->WeightChanged());
    t.rows[1]->SetWeight(10);
    // The changed row keeps its start at 50; just the row behind it moves, from 80 to 50 + 10 =
    // 60.
    EXPECT_EQ(t.Starts(), (std::vector<int>{0, 50, 60}));
    ExpectChances(t.Chances(0), {50.0 / 80, 10.0 / 80, 20.0 / 80});

    t.rows[1]->SetWeight(10);  // unchanged, still raised and recomputed
    EXPECT_EQ(weightEvents.Count(), 2u);
    EXPECT_EQ(t.Starts(), (std::vector<int>{0, 50, 60}));
}

TEST(DroppedItemsTest, RemovingRowsRenumbersAndRebounds) {
    {
        Table t({50, 30, 20});
        t.rows[0]->Remove();
        EXPECT_EQ(t.table.Count(), 2);
        EXPECT_EQ(t.Indexes(), (std::vector<int>{0, 1}));
        // The remaining weights 30 and 20 close the gap: they start at 0 and 30, with chances
        // 30/50 and 20/50.
        EXPECT_EQ(t.Starts(), (std::vector<int>{0, 30}));
        ExpectChances(t.Chances(0), {0.6, 0.4});
        EXPECT_EQ(t.rows[0]->Index(), 0) << "the removed row keeps its old place";
    }
    {
        Table t({50, 30, 20});
        t.rows[2]->Remove();
        EXPECT_EQ(t.Starts(), (std::vector<int>{0, 50}));
        ExpectChances(t.Chances(0), {50.0 / 80, 30.0 / 80});
    }
    {
        Table t({50, 30, 20});
        t.rows[1]->Remove();
        EXPECT_EQ(t.Indexes(), (std::vector<int>{0, 1}));
        EXPECT_EQ(t.Starts(), (std::vector<int>{0, 50}));
        // The table must no longer listen to a removed row, or this weight would distort the total
        // of 70.
        t.rows[1]->SetWeight(1000);  // no longer in the table
        ExpectChances(t.Chances(0), {50.0 / 70, 20.0 / 70});
    }
}

TEST(DroppedItemsTest, RemovingTheOnlyRowClearsTheTable) {
    Table t({7});
    int cleared = 0;
    // The last removal raises Cleared once, and the table stays usable afterwards.
    Pelm::ScopedConnection c = t.table.Cleared().Subscribe([&](DroppedItems<std::string>&) { ++cleared; });
    t.rows[0]->Remove();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(t.table.Count(), 0);
    EXPECT_EQ(t.table.GetRandom(), "");

    auto fresh = std::make_shared<ChangingRow>("z", 3);
    t.table.Add(fresh);
    // Bounds start again from 0, with nothing left over from the removed weight of 7.
    EXPECT_EQ(fresh->StartWeight(), 0);
    Engine::Random::InitState(9);
    EXPECT_EQ(t.Draws(20, 0), (std::map<std::string, int>{{"z", 20}}));
}

TEST(DroppedItemsTest, RowOwnedOnlyByTheTableSurvivesItsOwnRemoval) {
    DroppedItems<std::string> table;
    std::weak_ptr<ChangingRow> watch;
    {
        auto row = std::make_shared<ChangingRow>("x", 1);
        watch = row;
        table.Add(row);
    }
    // The temporary pointer from lock() keeps the row alive until the statement ends. Afterwards
    // the row is gone, which shows that the table gave up its share.
    watch.lock()->Remove();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(table.Count(), 0);
}

TEST(DroppedItemsTest, EmptyTable) {
    DroppedItems<int*> table;
    EXPECT_EQ(table.GetRandom(), nullptr);
    // Without a quality an empty table gives the default value, but with one it throws, as there
    // is no last row to measure against.
    EXPECT_THROW(table.GetRandom(0.5), std::out_of_range);
    EXPECT_THROW(table.GetDropChances(0.5), std::out_of_range);
    EXPECT_THROW(table.Add(nullptr), std::invalid_argument);
}
