// The two timed upgrades over one ladder: levels, multiplier, requirements and the wall-clock timer.
#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/time/TimeSpan.h"
#include "framework/EventRecorder.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/economy/upgrades/ResearchUpgrade.h"
#include "game/model/economy/upgrades/WarehouseUpgrade.h"

namespace {

using Pelm::Time::Timer::Data::TimerData;

// Ticks are the 100-nanosecond units of a Windows file time, so they can be added straight to
// Now(), which returns ToFileTime().
constexpr std::int64_t kTicksPerSecond = 10'000'000;

// Levels 1 to 5; level n adds n to the multiplier, takes n x 60 s and asks for n x 10 of product 1 and n of
// product 2.
template <class Entry>
std::vector<Entry> Ladder() {
    // Starts from an empty list and fills it in level order, so the entry for level n sits at
    // index n - 1.
    std::vector<Entry> ladder;
    for (int level = 1; level <= 5; ++level) {
        Entry entry{};
        entry.Level = level;
        // Level 2 takes 120 s and level 5 takes 300 s. The timer tests advance the clock by these
        // figures, so changing the factor means changing them too.
        entry.UpgradeTime = level * 60;
        // The amounts add up over the completed levels on top of a base of 1: at level 3 entries 1
        // and 2 are done, giving 1 + 1 + 2 = 4, and all five give 1 + 15 = 16.
        entry.MultiplierCapacity = level;
        // Product 1 comes before product 2, and Targets() and Invested() are compared in that same
        // order.
        entry.Products = {{1, level * 10}, {2, level}};
        ladder.push_back(entry);
    }
    return ladder;
}

// Adapts the warehouse upgrade to the shape the typed suite expects: an Upgrade type, a Record
// type, Make and Multiplier. ResearchTwin offers the same four names, so one test body runs
// against both.
struct WarehouseTwin {
    using Upgrade = Game::WarehouseUpgrade;
    using Record = Game::Data::WarehouseUpgradeData;
    // Builds in two steps, construction and then StartFillProducts, because this upgrade does not
    // take its saved counts from the constructor alone.
    static std::unique_ptr<Upgrade> Make(const Record& saved, Game::Warehouse& warehouse) {
        auto config = std::make_shared<Game::Core::Warehouses::Data::WarehouseConfig>();
        config->Upgrades = Ladder<Game::Core::Warehouses::Data::WarehouseUpgradeConfigData>();
        auto upgrade = std::make_unique<Upgrade>(saved, config, warehouse);
        // As the owners do: saved counts only for the saved level.
        Record fill = saved;
        // The comparison has to follow construction, since loading can change the level. A record
        // saved at 3 with an ended timer loads as 4, and without the clear its 12 units of product
        // 1 would count towards the 40 that level 4 asks for.
        if (upgrade->Level().Value() != saved.Level) fill.InvestmentProducts.Products.clear();
        upgrade->StartFillProducts(fill);
        return upgrade;
    }
    static Game::Booster& Multiplier(Upgrade& upgrade) { return upgrade.MultiplierCapacity(); }
};

// The research counterpart of WarehouseTwin. The constructor alone has to deliver the loaded level
// and the counts, as the shared tests expect the same results without a separate fill step.
struct ResearchTwin {
    using Upgrade = Game::ResearchUpgrade;
    using Record = Game::Data::ResearchUpgradeData;
    static std::unique_ptr<Upgrade> Make(const Record& saved, Game::Warehouse& warehouse) {
        auto config = std::make_shared<Game::Core::Researches::Data::ResearchConfig>();
        config->Upgrades = Ladder<Game::Core::Researches::Data::ResearchUpgradeConfigData>();
        return std::make_unique<Upgrade>(saved, config, warehouse);
    }
    // The ladder writes its amounts to MultiplierCapacity for both twins, but here they show up in
    // the speed multiplier.
    static Game::Booster& Multiplier(Upgrade& upgrade) { return upgrade.SpeedMultiplier(); }
};

// Shared fixture for both upgrades. The tests reach its members through this-> because the base
// class depends on the template parameter and plain names would not be looked up there.
template <class Twin>
class TimedUpgradeTest : public IsleTest::EconomyTest {
protected:
    using Record = typename Twin::Record;
    // Puts 1000 of both products in stock with no reserve. FillAll spends at most 50 of product 1
    // and 5 of product 2, at level 5, so stock is never what stops a test.
    void SetUp() override {
        EconomyTest::SetUp();
        IsleTest::EconomyData data;
        data.Warehouse.Products = {{1, 1000, 0}, {2, 1000, 0}};
        Build({Product({.id = 1}), Product({.id = 2})}, data, WarehouseConfig(10000));
    }
    static std::int64_t Now() { return Engine::Clock::Now().ToFileTime(); }
    // A timer record still marked active although its end lies an hour back, as left by a game
    // closed while an upgrade was running.
    static TimerData Ended() {
        return {true, Now() - 7200 * kTicksPerSecond, Now() - 3600 * kTicksPerSecond};
    }
    // The start is fixed at 60 s ago and only the end varies, so Running(100) describes a span of
    // 160 s with 100 s to go.
    static TimerData Running(int secondsLeft) {
        return {true, Now() - 60 * kTicksPerSecond, Now() + secondsLeft * kTicksPerSecond};
    }
    // The fields of a count are product id, target and invested count, so {1, 30, 12} means 12 of
    // 30 units of product 1.
    static Record Saved(int level, TimerData timer = {},
                        std::vector<Game::Data::InvestmentProductData> counts = {}) {
        Record record;
        record.Level = level;
        record.UpgradeTimer = timer;
        record.InvestmentProducts.Products = std::move(counts);
        return record;
    }
    // The warehouse is passed by reference and belongs to the fixture's economy. The tests keep
    // the upgrade as a local, so it is destroyed before the fixture.
    std::unique_ptr<typename Twin::Upgrade> Make(const Record& saved) {
        return Twin::Make(saved, *economy->warehouse);
    }
    static std::vector<std::int64_t> Invested(typename Twin::Upgrade& upgrade) {
        std::vector<std::int64_t> counts;
        for (const auto& member : upgrade.InvestmentProducts()) counts.push_back(member->Invested().Value());
        return counts;
    }
    static std::vector<std::int64_t> Targets(typename Twin::Upgrade& upgrade) {
        std::vector<std::int64_t> targets;
        for (const auto& member : upgrade.InvestmentProducts())
            targets.push_back(member->TargetInvested().Value());
        return targets;
    }
    // Pays for whatever is still missing and invests it only if the warehouse could spend the full
    // amount. With 7 of 20 already invested, it spends and invests 13.
    void FillAll(typename Twin::Upgrade& upgrade) {
        for (const auto& member : upgrade.InvestmentProducts()) {
            const std::int64_t n = member->TargetInvested().Value() - member->Invested().Value();
            if (member->WarehouseProduct().TrySpend(n)) member->Invest(n);
        }
    }
};

using Twins = ::testing::Types<WarehouseTwin, ResearchTwin>;
// Instantiates the tests below once for each twin, with TypeParam naming the twin in use.
TYPED_TEST_SUITE(TimedUpgradeTest, Twins);

TYPED_TEST(TimedUpgradeTest, LoadsTheLadderAtTheSavedLevel) {
    struct Case {
        const char* name;
        int level;
        bool ended;
        std::vector<Game::Data::InvestmentProductData> counts;
        int loadedLevel;
        double multiplier;
        std::vector<std::int64_t> targets, invested;
        bool available;
    };
    // The multiplier column is 1 plus the entries below the loaded level: level 4 gives 1 + 1 + 2
    // + 3 = 7, while 6 and 9 both give 16 because the ladder has only five entries. A saved level
    // of 0 loads as 1.
    const std::vector<Case> cases = {
        {"new game", 0, false, {}, 1, 1, {10, 1}, {0, 0}, true},
        {"level 3", 3, false, {{2, 3, 2}, {1, 30, 12}}, 3, 4, {30, 3}, {12, 2}, true},
        {"a count above its target", 3, false, {{1, 30, 99}}, 3, 4, {30, 3}, {30, 0}, true},
        // One level for a timer that ended while the game was closed, however long ago;
        // the counts saved for level 3 do not carry over to level 4.
        {"level 3, ended while closed", 3, true, {{2, 3, 2}, {1, 30, 12}}, 4, 7, {40, 4}, {0, 0}, true},
        {"level 5, ended while closed", 5, true, {}, 6, 16, {}, {}, false},
        {"past the ladder", 9, false, {}, 9, 16, {}, {}, false},
    };
    for (const auto& c : cases) {
        // The counts in the level 3 case are saved with product 2 first, yet {12, 2} is expected,
        // so they are matched by product id and not by position.
        auto upgrade = this->Make(this->Saved(c.level, c.ended ? this->Ended() : TimerData{}, c.counts));
        EXPECT_EQ(upgrade->Level().Value(), c.loadedLevel) << c.name;
        EXPECT_EQ(TypeParam::Multiplier(*upgrade).Value(), c.multiplier) << c.name;
        EXPECT_EQ(this->Targets(*upgrade), c.targets) << c.name;
        EXPECT_EQ(this->Invested(*upgrade), c.invested) << c.name;
        EXPECT_EQ(upgrade->IsUpgradeAvailable(), c.available) << c.name;
        // Holds for the ended timers too: loading uses the timer up when it grants the level, so
        // it cannot grant another.
        EXPECT_FALSE(upgrade->UpgradeTimer().IsActive()) << c.name;
    }
    // Past the ladder at load there is nothing to fill and nothing reads full.
    EXPECT_FALSE(this->Make(this->Saved(9))->InvestmentProducts().IsFull());
}

TYPED_TEST(TimedUpgradeTest, FilledRequirementsStartTheTimerWhoseEndRaisesTheLevel) {
    auto upgrade = this->Make(this->Saved(2));
    upgrade->StartUpgrading();  // requirements not full: nothing
    EXPECT_FALSE(upgrade->UpgradeTimer().IsActive());

    this->FillAll(*upgrade);
    ASSERT_TRUE(upgrade->InvestmentProducts().IsFull());
    upgrade->StartUpgrading();
    EXPECT_TRUE(upgrade->UpgradeTimer().IsActive());
    EXPECT_NEAR(upgrade->UpgradeTimer().LeftTime(), 120, 1e-3);
    // The second start adds another full 120 s to the running timer, and the requirements are not
    // spent again.
    upgrade->StartUpgrading();  // a second start moves the end later
    EXPECT_NEAR(upgrade->UpgradeTimer().LeftTime(), 240, 1e-3);

    // Covers both starts, 2 x 120 s. Advancing the clock comes first, and the tick then lets the
    // timer see that its end has passed.
    this->Advance(240);
    this->ticker->OnTick();
    EXPECT_EQ(upgrade->Level().Value(), 3);
    EXPECT_EQ(TypeParam::Multiplier(*upgrade).Value(), 1 + 1 + 2);
    EXPECT_EQ(this->Targets(*upgrade), (std::vector<std::int64_t>{30, 3}));
    // The counts start again from zero for the new level, which is why IsFull turns false once
    // more.
    EXPECT_EQ(this->Invested(*upgrade), (std::vector<std::int64_t>{0, 0}));
    EXPECT_FALSE(upgrade->InvestmentProducts().IsFull());
}

TYPED_TEST(TimedUpgradeTest, ARunningTimerResumesAndEndsOnTheClock) {
    // The 100 s left come from the saved end date and not from the 180 s that level 3 takes in
    // full. The counts are saved at their targets, as they would be once the timer had been
    // started.
    auto upgrade = this->Make(this->Saved(3, this->Running(100), {{1, 30, 30}, {2, 3, 3}}));
    EXPECT_EQ(upgrade->Level().Value(), 3);
    EXPECT_TRUE(upgrade->UpgradeTimer().IsActive());
    EXPECT_TRUE(upgrade->InvestmentProducts().IsFull());
    this->Advance(100);
    this->ticker->OnTick();
    EXPECT_EQ(upgrade->Level().Value(), 4);
    EXPECT_EQ(TypeParam::Multiplier(*upgrade).Value(), 7);
}

TYPED_TEST(TimedUpgradeTest, TheLastLevelEndsTheLadderForGood) {
    auto upgrade = this->Make(this->Saved(5));
    this->FillAll(*upgrade);
    upgrade->StartUpgrading();
    this->Advance(300);
    this->ticker->OnTick();
    EXPECT_EQ(upgrade->Level().Value(), 6);
    EXPECT_EQ(TypeParam::Multiplier(*upgrade).Value(), 16);
    EXPECT_FALSE(upgrade->IsUpgradeAvailable());
    EXPECT_EQ(upgrade->InvestmentProducts().size(), 0u);
    // With no members left the collection reads full here, whereas an upgrade loaded past the
    // ladder reads not full. IsFull alone therefore cannot tell whether there is another level to
    // start.
    EXPECT_TRUE(upgrade->InvestmentProducts().IsFull());

    // Offered anyway, it starts nothing: the last entry is not granted a second time.
    upgrade->StartUpgrading();
    EXPECT_FALSE(upgrade->UpgradeTimer().IsActive());
    EXPECT_EQ(TypeParam::Multiplier(*upgrade).Value(), 16);
}

TYPED_TEST(TimedUpgradeTest, TheRecordKeepsLevelTimerAndCounts) {
    // Only product 1 has a saved count, 7 of 20. Product 2 starts at zero, and both must still
    // appear in the record written later.
    auto upgrade = this->Make(this->Saved(2, {}, {{1, 20, 7}}));
    this->FillAll(*upgrade);
    upgrade->StartUpgrading();
    const auto saved = upgrade->GetData();
    // The level stays at 2 while the timer runs and rises only when it ends.
    EXPECT_EQ(saved.Level, 2);
    EXPECT_TRUE(saved.UpgradeTimer.IsActive);
    // The exact comparison needs a clock that stands still between StartUpgrading and this line,
    // as nothing here advances it.
    EXPECT_EQ(saved.UpgradeTimer.EndDate, this->Now() + 120 * kTicksPerSecond);
    ASSERT_EQ(saved.InvestmentProducts.Products.size(), 2u);
    EXPECT_EQ(saved.InvestmentProducts.Products[0].ProductId, 1);
    EXPECT_EQ(saved.InvestmentProducts.Products[0].Count, 20);
    EXPECT_EQ(saved.InvestmentProducts.Products[1].Target, 2);
}

class WarehouseUpgradeTest : public IsleTest::EconomyTest {};

TEST_F(WarehouseUpgradeTest, TheWarehouseScalesEveryCapacityAndDropsCountsOfALevelGainedWhileClosed) {
    IsleTest::EconomyData data;
    data.Warehouse.Upgrade.Level = 2;
    data.Warehouse.Upgrade.UpgradeTimer = {true, 1, 2};  // ended long ago
    // These 15 units belong to level 2, which the ended timer completes during the build.
    data.Warehouse.Upgrade.InvestmentProducts.Products = {{1, 20, 15}};
    data.Warehouse.Products = {{1, 0, 400}};
    auto& built =
        Build({Product({.id = 1}), Product({.id = 2, .count = 3})}, data,
              WarehouseConfig(100, Ladder<Game::Core::Warehouses::Data::WarehouseUpgradeConfigData>()));
    auto& upgrade = built.warehouse->Upgrade();
    EXPECT_EQ(upgrade.Level().Value(), 3);
    // Entries 1 and 2 are complete at level 3, so the multiplier is 1 + 1 + 2 = 4. It applies to
    // every product, including product 2 with its count of 3.
    EXPECT_EQ(built.Stock(1).Capacity().Value(), 100 * 4);
    EXPECT_EQ(built.Stock(2).Capacity().Value(), 300 * 4);
    // Half of the upgraded 400 is 200. Had the clamp run before the upgrade was applied, half of
    // 100 would have left only 50.
    EXPECT_EQ(built.Stock(1).ReserveStock().Value(), 200);  // clamped against the upgraded capacity
    ASSERT_EQ(upgrade.InvestmentProducts().size(), 2u);
    EXPECT_EQ(upgrade.InvestmentProducts()[0].Invested().Value(), 0);
    EXPECT_EQ(built.warehouse->GetData().Upgrade.Level, 3);
}

}  // namespace
