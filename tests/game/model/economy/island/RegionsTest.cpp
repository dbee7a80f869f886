// Regions: opening runs the factory once its product is open, the resets close
// and keep the right regions, the active list joins each region once, and the
// opener opens region 1 by itself and the others behind the expedition chain.
#include <gtest/gtest.h>

#include <vector>

#include "game/model/economy/island/RegionFixture.h"

namespace {

using Game::IslandRegion;

// Opens, closes, saves and reloads regions over a few products, and checks the factories behind
// them. A region and its product open separately, and the factory runs with its merchant only when
// both are open, in either order. The collection does the resets and keeps the active list, while
// IslandRegionOpener decides which regions open. Watch records the events, so a test can tell a
// repeated opening from one that did nothing.
class RegionsTest : public IsleTest::RegionTest {
protected:
    // Ids of the regions raising an event, in order.
    struct Watch {
        std::vector<int> opened, closed;
        // The handlers capture this Watch, so it must not be copied or moved. Being declared last,
        // the connections are dropped before the lists they write to.
        std::vector<Pelm::ScopedConnection> connections;
        // Recording starts here, so whatever happened while the collection was being built is not
        // in the lists.
        explicit Watch(Game::RegionCollection& regions) {
            for (IslandRegion& region : regions) {
                connections.push_back(
                    region.Opened().Subscribe([this](IslandRegion& r) { opened.push_back(r.Id()); }));
                connections.push_back(
                    region.Closed().Subscribe([this](IslandRegion& r) { closed.push_back(r.Id()); }));
            }
        }
    };

    static std::vector<int> OpenIds(Game::RegionCollection& regions) {
        std::vector<int> ids;
        for (IslandRegion& region : regions)
            if (region.IsOpen()) ids.push_back(region.Id());
        return ids;
    }
};

TEST_F(RegionsTest, AnOpenedRegionRunsItsFactoryOnlyOnceItsProductIsOpen) {
    auto& built = BuildIsland(Products(2));
    Watch watch(*built.regions);
    auto& region = built.Region(2);
    auto& production = region.Factory().Production();
    EXPECT_FALSE(region.IsOpen());

    // With product 2 still closed the region only becomes open; its factory stays at level 0 and
    // the merchant idle.
    region.Open();
    EXPECT_TRUE(region.IsOpen());
    EXPECT_EQ(production.Level().Value(), 0);
    EXPECT_FALSE(region.Factory().Merchants().ActiveMerchant().IsActive());
    region.Open();  // open already: nothing more
    EXPECT_EQ(watch.opened, std::vector<int>{2});

    // Opening the product is the missing half: the factory goes from level 0 to 1 and starts, so
    // the first 10 s batch delivers 10 x 1 units.
    built.Product(2).Open();
    EXPECT_EQ(production.Level().Value(), 1);
    EXPECT_TRUE(production.IsWorking());
    EXPECT_TRUE(region.Factory().Merchants().ActiveMerchant().IsActive());
    Tick(10);
    EXPECT_EQ(built.Stock(2).InStock().Value(), 10);
}

TEST_F(RegionsTest, AClosedRegionLeavesItsOpenedProductIdle) {
    auto& built = BuildIsland(Products(2));
    // The product alone raises the factory to level 1, but the merchant waits for the region.
    built.Product(2).Open();
    Tick(10);
    EXPECT_EQ(built.Region(2).Factory().Production().Level().Value(), 1);
    EXPECT_FALSE(built.Region(2).Factory().Merchants().ActiveMerchant().IsActive());

    built.Region(2).Open();  // the product is open: the region runs at once
    EXPECT_TRUE(built.Region(2).Factory().Merchants().ActiveMerchant().IsActive());
    EXPECT_TRUE(built.Region(2).Factory().Production().IsWorking());
}

TEST_F(RegionsTest, TheFullResetClosesEveryRegionAndRaisesClosedForEachOfThem) {
    auto& built = BuildIsland(Products(3), {OpenRegion(1, 5), OpenRegion(2, 3)});
    Watch watch(*built.regions);
    // Region 1 closes like the others here; opening it again is the work of IslandRegionOpener,
    // which this test doesn't use.
    built.regions->SetPrestigeValue();
    EXPECT_TRUE(OpenIds(*built.regions).empty());
    EXPECT_EQ(watch.closed, (std::vector<int>{1, 2, 3}));  // also the one closed already
    for (IslandRegion& region : *built.regions) {
        EXPECT_EQ(region.Factory().Production().Level().Value(), 0);
        EXPECT_FALSE(region.Factory().Merchants().ActiveMerchant().IsActive());
    }
}

TEST_F(RegionsTest, ThePartialResetKeepsTheRegionsUpToHalfAndResetsTheRest) {
    struct Case {
        int halfId;
        std::vector<int> kept;
    };
    // The limit is inclusive, and the ends need no special care from the caller: 0 keeps nothing,
    // and 9, beyond the last region, keeps all five.
    for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{3, {1, 2, 3}}, Case{9, {1, 2, 3, 4, 5}}}) {
        SCOPED_TRACE(c.halfId);
        std::vector<Game::Data::RegionData> saved;
        // Levels of Id + 1 differ from region to region and from the level 1 of a newly opened
        // product. With half at 3, regions 1 to 3 keep levels 2, 3 and 4, while 4 and 5 drop to 0.
        for (int id = 1; id <= 5; ++id) saved.push_back(OpenRegion(id, id + 1));
        auto& built = BuildIsland(Products(5), saved);
        built.regions->SetPartialPrestigeValue(c.halfId);
        EXPECT_EQ(OpenIds(*built.regions), c.kept);
        for (IslandRegion& region : *built.regions) {
            const bool kept = region.Id() <= c.halfId;
            EXPECT_EQ(region.Factory().Production().Level().Value(), kept ? region.Id() + 1 : 0)
                << region.Id();
            EXPECT_EQ(region.Factory().Production().IsWorking(), kept) << region.Id();
        }
    }
}

TEST_F(RegionsTest, TheRecordRoundTripsAndEveryFactoryBelongsToItsRegion) {
    Game::Data::RegionData stray = OpenRegion(2, 4);
    stray.Factory.Id = 3;                               // a damaged record naming another product
    Game::Data::RegionData blank{1, true, {}};          // a factory record of zeros
    Game::Data::RegionData unknown = OpenRegion(9, 2);  // no such product: dropped
    // The records come out of order and region 3 has none. The collection makes one region per
    // product, in Id order, and a region without a record starts closed.
    auto& built = BuildIsland(Products(3), {unknown, stray, blank});
    const auto data = built.regions->GetData();
    ASSERT_EQ(data.size(), 3u);
    for (std::size_t i = 0; i < data.size(); ++i) {
        EXPECT_EQ(data[i].Id, static_cast<int>(i) + 1);
        EXPECT_EQ(data[i].Factory.Id, data[i].Id);
    }
    EXPECT_TRUE(data[0].IsOpen);
    EXPECT_TRUE(data[1].IsOpen);
    // The level of the stray record is kept, and only its wrong factory Id is replaced by the
    // region's own.
    EXPECT_EQ(data[1].Factory.Production.Level, 4);
    EXPECT_FALSE(data[2].IsOpen);
    // Had the stray factory been tied to product 3, this stock would count two arrivals.
    EXPECT_EQ(built.Stock(3).Arrival().CurrentCountArrival(), 1);  // only its own factory

    // The data is a copy, so it outlives the first island, which this call destroys. Saving the
    // reloaded regions must give the same text, so the repairs happen once and then hold.
    const auto again = BuildIsland(Products(3), data).regions->GetData();
    EXPECT_EQ(Engine::ToJsonText(Game::Data::RegionCollectionData{again}),
              Engine::ToJsonText(Game::Data::RegionCollectionData{data}));
}

TEST_F(RegionsTest, ActiveRegionsJoinOnceBothAreOpenInTheOrderTheyBecameSo) {
    auto& built = BuildIsland(Products(3));
    auto& active = built.regions->ActiveRegions();
    int changes = 0;
    Pelm::ScopedConnection counting = active.Changed().Subscribe([&] { ++changes; });

    built.Product(3).Open();  // region 3 still closed
    built.Region(2).Open();   // product 2 still closed
    EXPECT_TRUE(active.Values().empty());
    // Region 3 is complete first and region 2 second, so the list is ordered by the moment of
    // joining, not by Id.
    built.Region(3).Open();
    built.Product(2).Open();
    built.Product(2).Open();  // a second Opened does not add it again
    ASSERT_EQ(active.Values().size(), 2u);
    EXPECT_EQ(active.Values()[0]->Id(), 3);
    EXPECT_EQ(active.Values()[1]->Id(), 2);
    EXPECT_EQ(changes, 2);

    // Region 3 is still listed after the reset, so opening it again must leave the size at 2.
    built.regions->SetPrestigeValue();  // closing takes no region out
    built.Region(3).Open();
    EXPECT_EQ(active.Values().size(), 2u);
    // Region 1 and its product were never opened, so it is refused even when added directly.
    EXPECT_FALSE(active.TryAddActiveRegions(built.Region(1)));
}

TEST_F(RegionsTest, TheFirstRegionOpensByItselfWithGoldEnoughForItsProduct) {
    struct Case {
        double gold;
        bool productOpen;
        double expected;
    };
    // Product 1 opens for 100 gold.
    for (const Case& c : {Case{30, false, 150}, Case{99.9, false, 150}, Case{100, false, 100},
                          Case{500, false, 500}, Case{30, true, 30}}) {
        SCOPED_TRACE(c.gold);
        auto& built = BuildIsland(Products(3), {}, {}, c.gold);
        if (c.productOpen) built.Product(1).SetIsOpen(true);
        Game::IslandRegionOpener opener(*built.regions, *built.currency);
        opener.TryOpenRegions();
        EXPECT_EQ(OpenIds(*built.regions), std::vector<int>{1});
        EXPECT_TRUE(built.Product(1).IsResearched());
        EXPECT_FALSE(built.Product(2).IsResearched());
        EXPECT_DOUBLE_EQ(built.Gold(), c.expected);
    }
}

TEST_F(RegionsTest, RegionsBehindTheExpeditionChainOpenAndNothingOpensPastTheLastRegion) {
    auto& built = BuildIsland(Products(4));
    Watch watch(*built.regions);
    // The 4 is the expedition the chain has reached, so 1 to 3 are behind it and their regions
    // open; region 4 has to wait.
    Game::IslandRegionOpener opener(*built.regions, *built.currency, 4);
    opener.TryOpenRegions();
    EXPECT_EQ(OpenIds(*built.regions), (std::vector<int>{1, 2, 3}));

    // The argument is the Id the chain moves on to, one above the region that opens: 5 opens
    // region 4.
    opener.OnExpeditionCompleted(5);  // expedition 4 finished
    EXPECT_EQ(OpenIds(*built.regions), (std::vector<int>{1, 2, 3, 4}));
    opener.OnExpeditionCompleted(6);  // there is no region 5
    opener.TryOpenRegions();
    // Each region is recorded once, although TryOpenRegions ran twice and the chain was followed
    // in between.
    EXPECT_EQ(watch.opened, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
