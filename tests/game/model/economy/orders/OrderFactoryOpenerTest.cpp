// Order factories open with their unlock regions: when the region opens, and
// on request for regions open already (at build and after a prestige).
#include <gtest/gtest.h>

#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/orders/OrderFactoryOpener.h"
#include "game/model/economy/orders/OrderFixture.h"

namespace {

// Ties three order factories to regions 2, 4 and 5 and checks the two ways they open. The opener
// reacts by itself when a region opens, but regions open already raise nothing new, so
// TryOpenFactories has to be called for them after a build or a reset. BuildIsland sets up
// regions, orders and opener in that order, since the opener is built over the other two.
class OrderFactoryOpenerTest : public IsleTest::OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        factories = {Factory(1, 2, {1, 2, 3}), Factory(2, 4, {1, 2, 3}), Factory(3, 5, {1, 2, 3})};
    }
    void TearDown() override {
        // The opener goes before the regions it was built over, and both before the base fixture
        // takes down the orders and the economy.
        opener.reset();
        regions.reset();
        OrderTest::TearDown();
    }

    // Regions 1 to 5 with the given ones open; the order factories and their opener.
    void BuildIsland(std::vector<int> open) {
        opener.reset();
        regions.reset();
        std::vector<Game::Data::RegionData> saved;
        // Only the open flag matters here, so the factory record is left blank.
        for (int id : open) saved.push_back({id, true, {}});
        regions = std::make_unique<Game::RegionCollection>(saved, *economy->warehouse, economy->gold,
                                                           EconomyTest::FactoryConfig(), ManagerOffers());
        BuildOrders();
        opener = std::make_unique<Game::OrderFactoryOpener>(*regions, *orders);
    }
    std::vector<bool> Open() {
        std::vector<bool> open;
        for (Game::OrderFactory& factory : *orders) open.push_back(factory.IsOpen());
        return open;
    }

    std::unique_ptr<Game::RegionCollection> regions;
    std::unique_ptr<Game::OrderFactoryOpener> opener;
};

TEST_F(OrderFactoryOpenerTest, FactoriesOpenWithTheirRegions) {
    // Region 4 unlocks factory 2, and region 1 unlocks none of the three.
    BuildIsland({1, 4});
    EXPECT_EQ(Open(), (std::vector<bool>{false, false, false})) << "nothing opens before it is asked";
    opener->TryOpenFactories();
    EXPECT_EQ(Open(), (std::vector<bool>{false, true, false}));
    int opened = 0;
    Pelm::ScopedConnection c = orders->GetItem(1)->Opened().Subscribe([&](Game::OrderFactory&) { ++opened; });
    // No request is needed now: the region's opening alone opens factory 1.
    regions->GetItem(2)->Open();
    EXPECT_EQ(Open(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(opened, 1);
    opener->TryOpenFactories();
    EXPECT_EQ(opened, 1) << "an open factory is not opened again";
}

TEST_F(OrderFactoryOpenerTest, APrestigeClosesThemUntilTheirRegionsReopen) {
    BuildIsland({1, 2, 4, 5});
    opener->TryOpenFactories();
    ASSERT_EQ(Open(), (std::vector<bool>{true, true, true}));
    // As a partial reset that keeps regions 1 and 2 does it.
    regions->SetPartialPrestigeValue(2);
    // This closes factory 1 too, although its region was kept. Region 2 won't open again to bring
    // it back, so the request has to follow the reset.
    orders->SetPrestigeValue();
    opener->TryOpenFactories();
    EXPECT_EQ(Open(), (std::vector<bool>{true, false, false}));
    // Factory 3 returns with its region, so the opener still listens after a reset; factory 2
    // stays closed with region 4.
    regions->GetItem(5)->Open();
    EXPECT_EQ(Open(), (std::vector<bool>{true, false, true}));
}

}  // namespace
